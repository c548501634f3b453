/*
 * Turns one line of text into one action on the running game and answers with one line of JSON.
 * Execute hands the line to Run, which takes words off its front: the verb picks the branch and
 * each branch takes its own operands. From there the call goes to the Stage base for time, touches
 * and pictures, to the platform's network and fault switches, or to AddState for a report. Errors
 * below travel up as exceptions, and Execute makes them the answer, so the next command can follow
 * a failed one. A new driver has run no frame, so the screen and the modals stay empty until a
 * command runs one.
 */
#include "drive/Driver.h"

#include "Engine/Core/LogBook.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/Scene.h"
#include "Platform/Network.h"
#include "Platform/Online.h"
#include "Platform/SaveFiles.h"
#include "Scripts/Game.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Orvane/Runtime/Core/Activities/ActivityContainer.h"
#include "Scripts/Orvane/Runtime/Core/Modals/ModalContainer.h"
#include "Scripts/Orvane/Runtime/Core/Screens/ScreenContainer.h"
#include "Scripts/Orvane/Service/UIConstant.h"
#include "Scripts/Player/PlayerService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Drive {

using Engine::App;
using Json = nlohmann::ordered_json;

namespace {

// One day in seconds. At 60 frames a second that is 5,184,000 frames, which fits the int that
// Stage::Wait rounds to.
constexpr double LONGEST_WAIT = 86400;
constexpr double LONGEST_SKIP = 100 * 365.0 * 86400;

/// The words of a command after its verb.
class Arguments {
public:
    // Nothing is copied: the line must outlive this object and the words it hands out.
    explicit Arguments(std::string_view text) : _rest(text) {}

    // Takes the next word off the front, with the spaces before it and one space after it. From
    // "type a  x" two calls take "type" and "a" and leave " x", so a text to type keeps its
    // further leading spaces.
    std::string_view Word() {
        // With nothing but spaces left the search gives npos, and a view must not be shortened by
        // more than its size.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        const std::string_view word = _rest.substr(0, _rest.find(' '));
        if (word.empty()) {
            throw Failure("a word is missing");
        }
        _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
        return word;
    }

    double Number(double least, double most) {
        const std::string_view word = Word();
        const auto number = Engine::ParseNumber<double>(word);
        if (!number || *number < least || *number > most) {
            throw Failure(fmt::format("{} is no number from {} to {}", word, least, most));
        }
        return *number;
    }

    // What is left as it was written, inner spaces included, and perhaps empty. A path read this
    // way may contain spaces; one read by Word may not.
    std::string Rest() const { return std::string{_rest}; }

private:
    std::string_view _rest;
};

/// Whole amounts are written without a point for as long as that is exact.
Json Amount(const Resource::BigNumber& number) {
    double sum = 0;
    for (const Resource::Unit& unit : number.ToUnits()) {
        sum += unit.UnitValue * std::pow(1000.0, static_cast<int>(unit.UnitType));
    }
    // Below 1e15 a double holds whole numbers exactly, so the cast loses nothing: 2000 is written
    // as 2000, while 0.5 stays a fraction.
    return sum < 1e15 && sum == std::floor(sum) ? Json(static_cast<std::int64_t>(sum)) : Json(sum);
}

/// Empty before the first frame has made the layers.
template <class Container>
Engine::Ref<Container> Layer(const char* name) {
    return App().Time().FrameCount() > 0 ? Container::Find(name) : nullptr;
}

void AddState(const Driver& driver, Json& answer) {
    answer["mode"] = Engine::EnumName(Singleton::Of<Gameplay::GameplayController>().CurrentMode());
    answer["timeScale"] = App().Time().TimeScale;
    answer["screen"] = driver.Screen();
    answer["modals"] = driver.Modals();
    answer["activities"] = driver.Activities();
    for (const auto type : Engine::EnumValues<Money::MoneyType>()) {
        if (type != Money::MoneyType::none) {
            answer["money"][Engine::EnumName(type)] = Amount(PlayerService::MoneyService().GetMoney(type));
        }
    }
    // Set to an empty object first, so that no texts give {} and not null. The reference must not
    // be used once another member is added: an ordered object keeps its members in a vector, which
    // may move them.
    Json& texts = answer["texts"] = Json::object();
    for (const auto& [path, text] : driver.VisibleTexts()) {
        texts[path] = text;
    }
    answer["controls"] = driver.Controls();
    answer["exceptions"] = App().Logs().Messages(Engine::LogLevel::exception);
}

void SwitchNetwork(std::string_view state) {
    if (state != "on" && state != "off") {
        throw Failure(fmt::format("the network is on or off, not {}", state));
    }
    using enum Platform::NetworkReachability;
    App().Instance<Platform::Network>().Reachability = state == "on" ? local_network : none;
}

/// A fault of the cloud replaces the last one; `none` ends them all.
void SwitchFault(std::string_view name) {
    using enum Platform::CloudFault;
    Platform::Faults& faults = App().Instance<Platform::Faults>();
    auto disk = App().FindInstance<Platform::SaveFiles>()->Faults().Lock();
    if (name == "cloud-read" || name == "cloud-write") {
        faults.Cloud = name == "cloud-read" ? read : write;
    } else if (name == "disk-write") {
        // Adds to a fault of the cloud instead of replacing it: both last until `none`.
        disk->IsFull = true;
    } else if (name == "none") {
        faults = {};
        *disk = {};
    } else {
        throw Failure(fmt::format("cloud-read, cloud-write, disk-write or none can fail, not {}", name));
    }
}

// Words beyond those a verb takes are ignored, so "network on now" does the same as "network on".
void Run(Driver& driver, Arguments arguments, Json& answer) {
    const std::string_view verb = arguments.Word();
    if (verb == "wait") {
        driver.Wait(arguments.Number(0, LONGEST_WAIT));
    } else if (verb == "skip") {
        driver.Skip(arguments.Number(-LONGEST_SKIP, LONGEST_SKIP));
    } else if (verb == "tap") {
        driver.Tap(arguments.Rest());
    } else if (verb == "hold") {
        // Read in a statement of its own, because the order in which the arguments of a call are
        // evaluated is not fixed.
        const std::string_view path = arguments.Word();
        driver.Hold(path, arguments.Number(0, LONGEST_WAIT));
    } else if (verb == "touch") {
        // The braces matter: they evaluate from left to right, so x is read before y.
        driver.Touch({arguments.Number(0, Engine::CANVAS_SIZE.x), arguments.Number(0, Engine::CANVAS_SIZE.y)});
    } else if (verb == "type") {
        const std::string_view path = arguments.Word();
        driver.Type(path, arguments.Rest());
    } else if (verb == "network") {
        SwitchNetwork(arguments.Word());
    } else if (verb == "fail") {
        SwitchFault(arguments.Word());
    } else if (verb == "shot") {
        driver.Screenshot(arguments.Rest());
    } else if (verb == "state") {
        AddState(driver, answer);
    } else {
        throw Failure(fmt::format("unknown command {}", verb));
    }
}

}  // namespace

Driver::Driver(const Options& options) : Stage(options) {
    Game::Install(App(), options.CloudFile);
    Game::Start(App());
}

std::string Driver::Screen() const {
    const auto screens = Layer<Orvane::ScreenContainer>(UIConstant::Screens);
    return screens && !screens->Screens().empty() ? screens->Current().ResourcePath : "";
}

std::vector<std::string> Driver::Modals() const {
    std::vector<std::string> keys;
    if (const auto modals = Layer<Orvane::ModalContainer>(UIConstant::Modals)) {
        for (const auto& modal : modals->Modals()) {
            keys.push_back(modal.ResourcePath);
        }
    }
    return keys;
}

std::vector<std::string> Driver::Activities() const {
    std::vector<std::string> keys;
    for (const auto* layer : App().Scene().FindAllByType<Orvane::ActivityContainer>()) {
        for (const auto& [key, activity] : layer->Activities()) {
            keys.push_back(key);
        }
    }
    return keys;
}

bool Driver::IsInTransition() const {
    const auto screens = Layer<Orvane::ScreenContainer>(UIConstant::Screens);
    const auto modals = Layer<Orvane::ModalContainer>(UIConstant::Modals);
    return (screens && screens->IsInTransition()) || (modals && modals->IsInTransition());
}

std::string Driver::Execute(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Run(*this, Arguments(line), answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so that members which AddState added before it failed are not
        // sent.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // No indent keeps the answer on one line. Bytes that are not valid UTF-8 are replaced, since
    // the default would throw here, outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Drive
