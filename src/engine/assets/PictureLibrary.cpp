/*
 * Keeps an index from paths to pictures and fills it folder by folder, since a picture's name is
 * known only once its file is read. Find climbs from the path's folder to the root, while List
 * goes through the matching files itself; both record through Add. The index starts afresh when
 * the resource folders change.
 */
#include "engine/assets/PictureLibrary.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/assets/PictureFile.h"
#include "engine/assets/Resources.h"

namespace {

constexpr std::string_view kRootFolder = "Images";
constexpr std::string_view kExtension = ".svg";

/// With its final slash.
std::string_view FolderOf(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the folder is empty.
    return path.substr(0, path.rfind('/') + 1);
}

struct Index {
    int revision = -1;
    /// The files of each folder that have not been read yet.
    std::map<std::string, std::set<std::string>, std::less<>> unread;
    // The keys view each picture's own path, which lives as long as its file.
    std::map<std::string_view, const Picture*> pictures;

    static Index& Get() {
        static Index index;
        if (index.revision == Resources::Revision()) return index;
        index = {Resources::Revision(), {}, {}};
        for (const std::string& path : Resources::List(kRootFolder, kExtension)) {
            index.unread[std::string(FolderOf(path))].insert(path + std::string(kExtension));
        }
        return index;
    }

    void Add(const Picture& picture) {
        // Adding the same picture again is harmless; a second picture of that path fails.
        const Picture* known = pictures.emplace(picture.path, &picture).first->second;
        if (known == &picture) return;
        picture.file->Fail(picture.file->DrawingOf(picture),
                           fmt::format("{} is already a picture of {}", picture.path, known->file->Path()));
    }

    void ReadFolder(std::string_view folder) {
        const auto files = unread.find(folder);
        if (files == unread.end()) return;
        for (const std::string& file : files->second) {
            for (const Picture& picture : PictureFile::Open(file).Pictures()) Add(picture);
        }
        // Erased only after the whole folder was read, so a malformed file is met again by the
        // next search.
        unread.erase(files);
    }
};

}  // namespace

// For "Images/a/b" it tries "Images/a/", "Images/" and the empty folder, and stops at the first
// that brings the path.
const Picture* PictureLibrary::Find(std::string_view path) {
    Index& index = Index::Get();
    // A family's names may reach into folders below its file.
    for (std::string_view folder = FolderOf(path);; folder = FolderOf(folder.substr(0, folder.size() - 1))) {
        index.ReadFolder(folder);
        if (const auto found = index.pictures.find(path); found != index.pictures.end()) return found->second;
        if (folder.empty()) return nullptr;
    }
}

std::vector<const Picture*> PictureLibrary::List(std::string_view prefix) {
    std::vector<const Picture*> found;
    for (const std::string& path : Resources::List(kRootFolder, kExtension)) {
        const std::string_view folder = FolderOf(path);
        // A folder above the prefix counts too, as its files may name pictures further down.
        if (!folder.starts_with(prefix) && !prefix.starts_with(folder)) continue;
        for (const Picture& picture : PictureFile::Open(path + std::string(kExtension)).Pictures()) {
            if (!picture.path.starts_with(prefix)) continue;
            Index::Get().Add(picture);
            found.push_back(&picture);
        }
    }
    return found;
}
