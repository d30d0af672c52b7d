/*
 * Runs a client against the scripted peer inside the test's own frames. Start creates the platform
 * and subscribes Exchange to the start of each frame, where requests and answers are carried back
 * and forth until the network is quiet. The text helpers then search the labels on the canvas, so
 * a test has to run a frame before it can see the effect of a reply.
 */
#include "core/ClientFixture.h"

#include "core/app/Settings.h"
#include "core/net/Security.h"
#include "core/ui/QZMsgBox.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/codec/Cipher.h"
#include "support/platform/Network.h"

namespace {

std::vector<Handle<Text>> VisibleLabels() {
    std::vector<Handle<Text>> labels;
    for (const auto& visible : Canvas::VisibleNodes()) {
        if (const auto label = visible.node->Get<Text>()) labels.push_back(label);
    }
    return labels;
}

}  // namespace

ClientFixture::ClientFixture() {
    Settings::Get().UseServer(peer.url());
    Start();
}

ClientFixture::~ClientFixture() {
    // The base class owns the engine and would destroy it only after the platform, so it is ended
    // here while the platform still exists.
    engine.reset();
}

void ClientFixture::Start() {
    // The data folder is the same on every call, which is how saved data survives a Restart.
    platform.emplace(PlatformOptions{.dataFolder = scratch / "device", .language = "ko"});
    network = engine->FrameBegan.Subscribe([this] { Exchange(); });
}

void ClientFixture::Restart() {
    engine.reset();
    platform.reset();
    // Start subscribes to the engine's frames, so the new engine must exist first.
    engine = std::make_unique<Engine>(ProjectFolder() / "resources", clock);
    Start();
}

void ClientFixture::Exchange() {
    do {
        peer.Poll();
    } while (!platform->http.Settle(std::chrono::milliseconds(1)) && !peer.isStalling());
    platform->socket.Settle(kPatience);
    platform->Poll(Time::PreciseRealDelta());
}

bool ClientFixture::Shows(std::string_view text) {
    return std::ranges::any_of(VisibleLabels(),
                               [&](const auto& label) { return label->PlainText().find(text) != std::string::npos; });
}

void ClientFixture::TapText(std::string_view text) {
    const auto labels = VisibleLabels();
    // Searches from the back, where the frontmost labels stand. Unlike Shows, it wants the whole
    // text to be equal.
    const auto label =
        std::find_if(labels.rbegin(), labels.rend(), [&](const auto& each) { return each->GetText() == text; });
    ASSERT_NE(label, labels.rend()) << "Not shown: " << text;
    Tap(**label);
}

size_t ClientFixture::OpenBoxCount() {
    return Scene::Get().FindAll<QZMsgBox>().size();
}

void ClientFixture::Sign(HttpReply& reply, const HttpRequest& request) {
    // A token in the reply takes precedence over the one sent. The fallback is evaluated in either
    // case, so the request must carry a token header. Set body and token before signing, as the
    // signature covers both.
    const std::string token = reply.Header("token").value_or(request.headers.at("token"));
    reply.headers["subtoken"] = Security::cipher().Sign(reply.body, Platform::Get().device.uniqueId(), token);
}
