/*
 * Parses a line-based JSON script into a list of events and plays them into Input. LoadText runs
 * ParseLine over the lines and publishes the list only when all of them pass, so a failed load
 * leaves no partial script. It also checks that frames never decrease, which Feed relies on to
 * find a frame by binary search. Play hooks a copy of the replay to collectEvents, so the events
 * it injects are dispatched in the same input phase.
 */
#include "engine/input/input_replay.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine {
namespace {

using Kind = ReplayEvent::Kind;

struct EventName {
    const char* name;
    Kind kind;
};
// A new event kind needs an entry here, its name in ParseLine's error text and a case in Feed.
constexpr EventName kEventNames[] = {
    {"down", Kind::FingerDown}, {"move", Kind::FingerMove}, {"up", Kind::FingerUp},
    {"keydown", Kind::KeyDown}, {"keyup", Kind::KeyUp},     {"close", Kind::Close},
};

bool IsKeyEvent(Kind kind) {
    return kind == Kind::KeyDown || kind == Kind::KeyUp;
}

bool ReadNumber(const nlohmann::json& j, const char* field, float& out, std::string& why) {
    auto it = j.find(field);
    // A number past float range would become an infinity, which no finger can be at.
    const double value = it != j.end() && it->is_number() ? it->get<double>() : 0.0;
    // A missing or non-numeric field was read as 0 above, so both cases are tested again here.
    // 1e39 fits a double but exceeds FLT_MAX and is refused.
    if (it == j.end() || !it->is_number() || !(std::abs(value) <= FLT_MAX)) {
        why = std::string("\"") + field + "\" must be a finite number of pixels";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

}  // namespace

bool InputReplay::ParseLine(std::string_view line, ReplayEvent& event, std::string& why) const {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "not a JSON object";
        return false;
    }
    auto frame = j.find("frame");
    // Read as signed for the comparison, so -3 is refused here instead of becoming a huge unsigned
    // frame number below.
    if (frame == j.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 1) {
        why = "\"frame\" must be a whole number from 1 (the first step)";
        return false;
    }
    event.frame = frame->get<std::uint64_t>();

    auto name = j.find("event");
    const EventName* known = nullptr;
    if (name != j.end() && name->is_string())
        for (const EventName& e : kEventNames)
            if (*name == e.name) known = &e;
    if (!known) {
        why = "\"event\" must be one of down, move, up, keydown, keyup, close";
        return false;
    }
    event.kind = known->kind;
    if (event.kind == Kind::Close) return true;

    if (IsKeyEvent(event.kind)) {
        auto key = j.find("key");
        if (key == j.end() || !key->is_string()) {
            why = "\"key\" must be a key name such as \"Escape\"";
            return false;
        }
        event.key = SDL_GetKeyFromName(key->get<std::string>().c_str());
        if (event.key == SDLK_UNKNOWN) {
            why = "unknown key name \"" + key->get<std::string>() + "\"";
            return false;
        }
        return true;
    }

    auto finger = j.find("finger");
    if (finger != j.end()) {
        // Compared at full width: cut to an int first, 4294967296 would pass as finger 0.
        const std::int64_t number = finger->is_number_integer() ? finger->get<std::int64_t>() : -1;
        // A non-integer such as 1.5 became -1 above, so this one range test refuses it too.
        if (number < 0 || number >= Input::kMaxFingers) {
            why = "\"finger\" must be a whole number from 0 to " +
                  std::to_string(Input::kMaxFingers - 1);
            return false;
        }
        event.finger = static_cast<int>(number);
    }
    // The && stops at the first bad field, so `why` names x when both are wrong.
    return ReadNumber(j, "x", event.position.x, why) && ReadNumber(j, "y", event.position.y, why);
}

bool InputReplay::LoadText(std::string_view text, std::string_view sourceName) {
    events_.clear();
    error_.clear();
    std::vector<ReplayEvent> parsed;
    std::istringstream in{std::string(text)};
    std::string line;
    // `number` counts skipped lines too, so an error gives the line's real place in the text.
    for (int number = 1; std::getline(in, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        ReplayEvent event;
        std::string why;
        // Equal frames are fine: 12, 12, 14 loads, while 12 followed by 11 is an error.
        if (ParseLine(line, event, why) && !parsed.empty() && event.frame < parsed.back().frame)
            why = "frame " + std::to_string(event.frame) + " comes after frame " +
                  std::to_string(parsed.back().frame);
        // `why` doubles as the failure flag, so every failing path in ParseLine must set it; one
        // that did not would let its event into the list.
        if (!why.empty()) {
            error_ = std::string(sourceName) + " line " + std::to_string(number) + ": " + why +
                     ": " + line;
            return false;
        }
        parsed.push_back(event);
    }
    events_ = std::move(parsed);
    return true;
}

bool InputReplay::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // LoadText clears the old events itself, but this path never reaches it.
        events_.clear();
        error_ = "cannot open replay file " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), path);
}

void InputReplay::Feed(Input& input, std::uint64_t frame) const {
    // Finds the first event not before `frame`. With events at 12, 12 and 14, frame 12 plays two,
    // and frame 13 lands on 14 and plays none.
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const ReplayEvent& e, std::uint64_t f) { return e.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            case Kind::FingerDown:
                input.InjectFingerDown(it->finger, it->position);
                break;
            case Kind::FingerMove:
                input.InjectFingerMove(it->finger, it->position);
                break;
            case Kind::FingerUp:
                input.InjectFingerUp(it->finger, it->position);
                break;
            case Kind::KeyDown:
                input.InjectKeyDown(it->key);
                break;
            case Kind::KeyUp:
                input.InjectKeyUp(it->key);
                break;
            case Kind::Close: {
                // Goes to SDL's own event queue and not through Input, so it is not ordered
                // against the finger and key events of the same frame.
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
                break;
            }
        }
    }
}

SubscriptionId InputReplay::Play(Input& input) const {
    // The subscription owns this copy, so the original may be reloaded or destroyed while playback
    // goes on. The frame number comes from the current engine, which therefore has to be the one
    // that runs `input`.
    auto replay = std::make_shared<const InputReplay>(*this);
    return input.collectEvents.Subscribe(
        [replay, &input] { replay->Feed(input, Engine::Current().time().frameCount()); });
}

}  // namespace engine
