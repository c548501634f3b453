#include "Platform/SignInSheet.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Strings.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextInput.h"
#include "Platform/Overlay.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {
namespace {

/// An account name is made of the letters a to z (a capital stands for its small letter), digits, spaces and . _ - + @,
/// as an e-mail address's name is: nothing that a label could read as markup, and no letter that looks like another.
/// A name with an @ is the account's address as it stands.
bool IsAccountCharacter(char32_t character) {
    constexpr std::u32string_view OTHERS = U" ._-+@";
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || OTHERS.find(character) != OTHERS.npos;
}

std::string AccountName(const std::string& typed) {
    std::string name = fmt::to_string(fmt::join(Engine::Split(typed), " "));
    std::ranges::transform(name, name.begin(), [](char c) -> char { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return name;
}

/// Empty when the player cancels.
Engine::Task<std::string> AskForName() {
    Overlay sheet("sign_in_sheet");
    auto& input = sheet.Get<Engine::TextInput>("accountInput");
    auto& continueBtn = sheet.Get<Engine::Button>("continueBtn");
    continueBtn.Interactable = false;
    input.Accepts = IsAccountCharacter;
    input.OnValueChanged.Add(&continueBtn, [&continueBtn](const std::string& typed) {
        continueBtn.Interactable = !AccountName(typed).empty();
    });
    input.OnPointerClick({});

    const std::string tapped = co_await sheet.WaitForTap({"continueBtn", "cancelBtn"});
    co_return tapped == "continueBtn" ? AccountName(input.Value()) : "";
}

}  // namespace

Engine::Task<SignedInAccount> SignInSheet::SignIn() {
    if (!Configuration || Configuration->WebClientId.empty()) {
        throw SignInError("The sign-in has no client id", SignInStatus::developer_error);
    }
    const std::string name = co_await AskForName();
    co_await Engine::NextFrame();
    if (name.empty()) {
        throw SignInError("The sign-in was cancelled", SignInStatus::canceled);
    }
    const std::string email = name.find('@') == std::string::npos ? name + "@localhost" : name;
    co_return SignedInAccount{.IdToken = Configuration->RequestIdToken ? "local:" + name : "",
                              .Email = Configuration->RequestEmail ? email : ""};
}

}  // namespace Platform
