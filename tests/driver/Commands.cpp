/*
 * Turns the words of a script line into actions on a running game. RunCommand looks the first word
 * up in a table, checks the number of words against the usage text there, and calls the handler
 * with the rest. Handlers post input, run frames, or look at the screen and the save, and report
 * failure by throwing through Require; TryCommand turns such a failure into a printed line. What
 * has to outlast a start of the game is put into `game.state`.
 */
#include "driver/Commands.h"

#include <csignal>

#include <fmt/format.h>

#include "core/app/SceneNames.h"
#include "core/app/Settings.h"
#include "driver/Bot.h"
#include "driver/DrawingCheck.h"
#include "driver/Game.h"
#include "driver/Monkey.h"
#include "driver/Reports.h"
#include "driver/Screen.h"
#include "driver/TutorialReader.h"
#include "engine/assets/ParseValue.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "platform/Platform.h"
#include "platform/files/Files.h"
#include "server/GameServer.h"

namespace {

using Arguments = std::span<const std::string>;

// Counted in the game's frames by WaitUntil, not by the wall clock.
constexpr double kLongestStartUp = 60;
/// Long enough for a popup to open or a card to turn.
constexpr double kSettleSeconds = 0.5;

// The message is what a script's author reads after `missed:`, so it should say what was wrong
// with the command.
void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::runtime_error(problem);
}

template <class T>
T Parse(const std::string& word) {
    T value{};
    ParseValue(word, value);
    return value;
}

// Zero is allowed. A NaN fails the comparison as well, so it is refused like a negative number.
double ParseSeconds(const std::string& word) {
    Require(Parse<double>(word) >= 0, "time cannot run backwards");
    return Parse<double>(word);
}

// Runs frames until the target offers a point. The condition stores each attempt in `aim`, so when
// time runs out the last attempt's problem explains the failure. Without `mustBeUsable`, as for a
// drag, the target need not be one that can be pressed.
Vec2 PointOf(Game& game, const std::string& target, bool mustBeUsable = true) {
    Screen::Aim aim;
    game.WaitUntil([&] { return (aim = Screen().AimAt(target, mustBeUsable)).point.has_value(); });
    Require(aim.point.has_value(), aim.problem);
    return *aim.point;
}

// The save is filed under this device's id, and has to be there before the main scene runs; hence
// the check comes before the file is even read.
void Given(Game& game, Arguments arguments) {
    Require(Scene::Get().Name() != kMainScene, "it must come before `enter`");
    const std::optional<std::string> document = ReadWholeFile(game.Resolve(arguments[0]));
    Require(document.has_value(), "the file cannot be read");
    game.LocalServer().ImportSave(Platform::Get().device.uniqueId(), *document);
}

// Unlike `given`, it may come at any time, since it does not touch the account of the device that
// is playing.
void Account(Game& game, Arguments arguments) {
    const std::optional<std::string> document = ReadWholeFile(game.Resolve(arguments[2]));
    Require(document.has_value(), "the file cannot be read");
    game.LocalServer().MakeAccount(arguments[0], arguments[1], *document);
}

void Developer(Game& game, Arguments) {
    Require(Scene::Get().Name() != kMainScene, "it must come before `enter`");
    game.LocalServer().MakeDeveloper(Platform::Get().device.uniqueId());
}

// One more frame follows the change of scene, so that the next command meets a main scene that has
// run after the wait ended.
void Enter(Game& game, Arguments) {
    const bool hasEntered = game.WaitUntil([] { return Scene::Get().Name() == kMainScene; }, kLongestStartUp);
    Require(hasEntered, "start-up has not got beyond " + Scene::Get().Name());
    game.RunFrame();
}

void Wait(Game& game, Arguments arguments) {
    game.Wait(ParseSeconds(arguments[0]));
}

void Tap(Game& game, Arguments arguments) {
    game.Tap(PointOf(game, arguments[0]));
}

void Hold(Game& game, Arguments arguments) {
    game.Hold(PointOf(game, arguments[0]), ParseSeconds(arguments[1]));
}

void Drag(Game& game, Arguments arguments) {
    game.Drag(PointOf(game, arguments[0], false), {Parse<float>(arguments[1]), Parse<float>(arguments[2])});
}

// Posting only queues the text; the frame after it lets the game take it in. The focus is checked
// first because the text is aimed at no field in particular.
void Type(Game& game, Arguments arguments) {
    Require(UiSystem::Get().Focused() != nullptr, "no input field has the focus");
    Input::Get().Post({.kind = InputEvent::Kind::Text, .text = arguments[0]});
    game.RunFrame();
}

// End comes first, so that the backspaces start behind the last character. One is sent for each
// byte, which is enough for any text: a Korean syllable of three UTF-8 bytes gets three, and those
// left over meet an empty field.
void Clear(Game& game, Arguments) {
    const Handle<InputField>& field = UiSystem::Get().Focused();
    Require(field != nullptr, "no input field has the focus");
    Input::Get().Post({.kind = InputEvent::Kind::Key, .key = InputEvent::Key::End});
    // A backspace takes at least one byte.
    for (size_t count = field->GetText().size(); count > 0; --count) {
        Input::Get().Post({.kind = InputEvent::Kind::Key, .key = InputEvent::Key::Backspace});
    }
    game.RunFrame();
}

void Space(Game& game, Arguments) {
    Input::Get().Post({.kind = InputEvent::Kind::Key, .key = InputEvent::Key::Space});
    // A keyboard types the space into a field that has the focus as well.
    if (UiSystem::Get().Focused()) Input::Get().Post({.kind = InputEvent::Kind::Text, .text = " "});
    game.RunFrame();
}

void Back(Game& game, Arguments) {
    game.PressBack();
}

void Expect(Game& game, Arguments arguments) {
    Require(game.WaitUntil([&] { return Screen().Shows(arguments[0]); }), "it is not in view");
}

// Passes at once if the target is not in view to begin with, so it does not prove that it was ever
// there. Put an `expect` before it where that matters.
void Absent(Game& game, Arguments arguments) {
    Require(game.WaitUntil([&] { return !Screen().Shows(arguments[0]); }), "it is still in view");
}

/// Where a quad is sampled at the nearest texel, the graphics card's filter would have mixed in a 256th of a neighbour
/// at most, which for a quad set on whole pixels is only the error of interpolating its texture coordinates: at most 1
/// in a channel. Screenshots paint without that error.
constexpr int kWindowTolerance = 1;

// Compares the drawing with and without shortcuts, first in screenshots, where no difference is
// allowed, then in the window if there is one. Language and script line go into the file names, so
// that checks at other lines or in other languages do not overwrite the pictures.
void CheckDrawing(Game& game) {
    const std::string name = fmt::format("drawing-{}-{}", game.options.application.language, game.state.line);
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // Shortcuts are switched on again after each shot, so that later screenshots are painted with
    // them whichever kind came last.
    const auto shoot = [&](bool takesShortcuts) {
        game.photographer.TakeShortcuts(takesShortcuts);
        Bitmap shot = game.photographer.Shoot();
        game.photographer.TakeShortcuts(true);
        return shot;
    };
    const std::string differences = CompareShortcuts(
        shoot, [&] { return game.photographer.Tiles().Packings(); }, 0, folder, name);
    Require(differences.empty(), "in a screenshot, " + differences);
    if (!game.HasWindow()) return;
    const auto photograph = [&](bool takesShortcuts) { return game.PhotographWindow(takesShortcuts); };
    const std::string inWindow = CompareShortcuts(
        photograph, [&] { return game.WindowPackings(); }, kWindowTolerance, folder, name + "-window");
    Require(inWindow.empty(), "in the window, " + inWindow);
}

// The wait comes first so that a popup which is still opening is not judged halfway. The drawing
// is compared only once the labels have passed.
void Proofread(Game& game, Arguments) {
    game.Wait(kSettleSeconds);
    const std::string faults = DescribeFaultyLabels();
    Require(faults.empty(), "some labels are faulty:" + faults);
    if (game.options.checksDrawing) CheckDrawing(game);
}

// The pointer stays down from Press to Release, so the tooltip is proofread while its target is
// still held.
void Peek(Game& game, Arguments arguments) {
    const Vec2 point = PointOf(game, arguments[0]);
    game.Press(point);
    Require(game.WaitUntil([] { return Screen().Shows("SimpleInfoPopup"); }), "it shows no tooltip");
    Proofread(game, {});
    game.Release(point);
}

void Check(Game&, Arguments arguments) {
    CheckPlayer(arguments[0], arguments[1], arguments[2]);
}

void Count(Game&, Arguments arguments) {
    CheckNodeCount(arguments[0], arguments[1], arguments[2]);
}

void Away(Game& game, Arguments arguments) {
    game.GoAway(ParseSeconds(arguments[0]));
}

// Only sets a mark in the run's state; nothing is shut down here, and RunCommand returns as usual.
void Restart(Game& game, Arguments) {
    game.state.wantsNewStart = true;
}

// The mark must be set first: SIGKILL cannot be caught, so nothing after the raise runs,
// destructors included.
void Kill(Game& game, Arguments) {
    game.state.wantsNewStart = true;
    std::raise(SIGKILL);
}

// The choice is kept in the run's state as well as given to the server, because the next start
// reads it there and silences its own server again.
void Offline(Game& game, Arguments arguments) {
    Require(arguments[0] == "on" || arguments[0] == "off", "it takes on or off");
    game.state.isOffline = arguments[0] == "on";
    game.LocalServer().SetAnswering(!game.state.isOffline);
}

// Prints the address of the game's own server, not the one just set, so that a program in between
// can learn where to pass the requests on. It therefore fails when the game runs without a server
// of its own.
void Relay(Game& game, Arguments arguments) {
    Settings::Get().UseServer(arguments[0]);
    fmt::print("{}\n", game.LocalServer().host());
}

void Echo(Game&, Arguments arguments) {
    fmt::print("{}\n", arguments[0]);
}

void PlayBot(Game& game, Arguments arguments) {
    Bot(game, Bot::Habit::Greedy).Play(ParseSeconds(arguments[0]));
}

void PlayMiser(Game& game, Arguments arguments) {
    Bot(game, Bot::Habit::Miserly).Play(ParseSeconds(arguments[0]));
}

// Hands over the run's clock itself, which each frame moves on. A second `chronicle` replaces the
// first and counts from zero again.
void StartChronicle(Game& game, Arguments) {
    game.chronicle.emplace(game.state.clockSeconds);
}

void ReadTutorial(Game& game, Arguments arguments) {
    TutorialReader(game).ReadFor(ParseSeconds(arguments[0]));
}

void PlayMonkey(Game& game, Arguments arguments) {
    Monkey monkey(game, (static_cast<uint64_t>(game.options.seed) << 32) + game.state.line);
    for (int steps = Parse<int>(arguments[0]); steps > 0; --steps) monkey.Step();
}

void Shot(Game& game, Arguments arguments) {
    game.photographer.Shoot().SavePng(game.Resolve(arguments[0]));
}

void Tree(Game&, Arguments) {
    fmt::print("{}", DescribeWidgets());
}

// Resolve gives a bare file name when the script was named without a folder; making the path
// absolute gives it one.
void Save(Game& game, Arguments arguments) {
    ReplaceFile(std::filesystem::absolute(game.Resolve(arguments[0])), SaveDocument());
}

// The exchange takes the figures and leaves a new FrameStats behind, whose stopwatch starts now,
// so the next `stats` covers only what follows.
void Stats(Game& game, Arguments) {
    fmt::print("{}\n", DescribeStats(std::exchange(game.state.frames, {})));
}

/// Runs it, and prints why it could not be done instead of failing; a fault that the game logs still fails.
void TryCommand(Game& game, const std::vector<std::string>& words) {
    // The fault is asked for inside the handler: if the game has logged one, ThrowIfFaulted throws
    // out of here and the script fails, even when the command failed for another reason. Otherwise
    // the error is only printed and the script goes on.
    try {
        RunCommand(game, words);
    } catch (const std::exception& error) {
        game.ThrowIfFaulted();
        fmt::print("missed: {}\n", error.what());
    }
}

// The usage is more than help: RunCommand matches its first word and takes the number of its words
// as the number that a script line must have.
struct Command {
    /// Its name, then a word for each argument.
    std::string_view usage;
    // Handlers index their arguments without checking, relying on that count; one that reads
    // `arguments[2]` needs a usage of at least four words.
    void (*run)(Game&, Arguments);
    std::string_view purpose;
};

// Alternatives must be written without blanks, as in `on|off`, or they would count as further
// arguments. A new command needs just a handler and a row here; the help text follows.
constexpr Command kCommands[] = {
    {"given FILE", Given, "before `enter`: the server holds this save document for the device"},
    {"account NAME KEY FILE", Account, "the server's operator makes another device's account to load, with this save"},
    {"developer", Developer, "before `enter`: the server's operator makes the device's account a debug account"},
    {"enter", Enter, "goes through start-up until the world scene runs"},
    {"wait SECONDS", Wait, "runs frames"},
    {"tap TARGET", Tap, "waits up to 10 s for it to be uncovered and usable, and taps it"},
    {"hold TARGET SECONDS", Hold, "the same, holding it"},
    {"drag TARGET DX DY", Drag, "drags from it by that many pixels, y up"},
    {"type TEXT", Type, "types into the field that has the focus"},
    {"clear", Clear, "empties the field that has the focus, one backspace at a time"},
    {"space", Space, "presses the space bar"},
    {"back", Back, "presses the back key"},
    {"expect TARGET", Expect, "waits up to 10 s for it to be in view"},
    {"absent TARGET", Absent, "waits up to 10 s for it to be gone"},
    {"proofread", Proofread,
     "waits 0.5 s; fails if a label in view overflows or has not been translated, or with --check-drawing if the "
     "drawing's shortcuts change a pixel"},
    {"peek TARGET", Peek, "holds it and proofreads its tooltip"},
    {"player /POINTER OP VALUE", Check, "compares (== != >= <= > <) a value, or a list's length, in the save"},
    {"count NAME OP NUMBER", Count, "compares how many nodes of that name exist, shown or hidden"},
    {"away SECONDS", Away, "spends that long in the background"},
    {"restart", Restart, "quits as a player would, and starts again on the same data"},
    {"kill", Kill, "the same, but the game dies without warning"},
    {"offline on|off", Offline, "the server stops or resumes answering"},
    {"relay URL", Relay, "this start sends its requests there; prints where its own server listens"},
    {"echo TEXT", Echo, "prints it, which tells another program how far the script has got"},
    {"bot SECONDS", PlayBot, "plays as a plain greedy player, and returns to town when stuck"},
    {"miser SECONDS", PlayMiser, "the same, but it buys nothing"},
    {"chronicle", StartChronicle, "from here on, prints each victory, defeat, change of party and income but gold"},
    {"tutorial SECONDS", ReadTutorial, "for that long, taps through the tutorials that show, as a player would"},
    {"monkey STEPS", PlayMonkey, "random taps, holds, drags and back keys; never confirms quitting"},
    {"shot FILE.png", Shot, "takes a screenshot"},
    {"tree", Tree, "prints the widgets in view with path, box and text"},
    {"save FILE", Save, "writes the save document"},
    {"stats", Stats, "prints progress, size and the frame times since the last `stats` as JSON"},
};

}  // namespace

void RunCommand(Game& game, const std::vector<std::string>& words) {
    if (words.empty()) return;
    // Strips the first word and comes back here through TryCommand, so an unknown name or a wrong
    // number of words is printed as missed too. A `try` alone leaves no words and does nothing.
    if (words.front() == "try") return TryCommand(game, {words.begin() + 1, words.end()});
    for (const Command& command : kCommands) {
        const std::vector<std::string_view> usage = SplitWords(command.usage);
        if (usage.front() != words.front()) continue;
        Require(usage.size() == words.size(), fmt::format("write it as: {}", command.usage));
        // The span only points into `words`, which outlives the call; a handler must not keep it.
        return command.run(game, Arguments(words).subspan(1));
    }
    throw std::runtime_error("there is no such command");
}

std::string DescribeCommands() {
    std::string text = "Commands:\n";
    // The usage is padded to 28 columns. The longest at present, that of `player`, has 24; one
    // beyond 28 would push its purpose out of line.
    for (const Command& command : kCommands) text += fmt::format("  {:<28}{}\n", command.usage, command.purpose);
    return text +
           "\nA TARGET is a node's name, the end of its path, or part of a visible text. A Korean source text finds its\n"
           "translation, with {0} standing for anything. Double quotes keep blanks, # starts a comment, and files are\n"
           "relative to the script. `try COMMAND` prints `missed:` and why, where the command would fail, unless the\n"
           "game has logged a fault.";
}
