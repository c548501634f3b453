/*
 * Wires up the settings dialog: Bind ties the template's fields to the members, OnCreate attaches
 * the button handlers and Initialize fills in the version line. OnCreate uses the buttons without
 * a check, so the fields must be bound before it runs.
 */
#include "Scripts/Setting/ModalSetting.h"

#include "Engine/Application.h"
#include "Engine/Core/Devices.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Platform/Deployment.h"
#include "Platform/Version.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Service/UIService.h"

#include <fmt/format.h>

namespace Setting {

void ModalSetting::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("closeBtn", closeBtn);
    fields.Add("saveLoadBtn", saveLoadBtn);
    fields.Add("supportBtn", supportBtn);
    fields.Add("versionText", versionText);
}

void ModalSetting::OnCreate() {
    Modal::OnCreate();
    closeBtn->OnClick.Add(this, &ModalSetting::OnClickClose);
    saveLoadBtn->OnClick.Add(this, &ModalSetting::OnClickSaveLoad);
    supportBtn->OnClick.Add(this, &ModalSetting::OnClickSupport);
}

Engine::Task<> ModalSetting::Initialize(Orvane::Args) {
    // The label is looked up once here, and nothing in this class refreshes it if the language
    // changes while the dialog is open.
    versionText->SetText(
        fmt::format("{}: {}", LocalizeService::GetLocalizedString("version"), Platform::ApplicationVersion()));
    // Nothing is awaited, so this is a plain function that returns a default-made task.
    return {};
}

void ModalSetting::OnClickSaveLoad() {
    UIService::OpenModal(UI::ModalType::modal_save_load);
}

void ModalSetting::OnClickSupport() {
    Engine::App().Desktop().OpenUrl(Platform::Deployment::Get().SupportUrl);
}

void ModalSetting::OnClickClose() {
    UIService::CloseModal(Node(), false);
}

}  // namespace Setting
