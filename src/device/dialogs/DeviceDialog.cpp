#include "device/dialogs/DeviceDialog.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Time.h"
#include "engine/controls/Button.h"

namespace device {
namespace {

constexpr float kSpinnerSpeed = 300;  // Degrees a second, clockwise.
constexpr float kScreenMargin = 40;   // Canvas units above and below the card.

void Say(Text& label, const std::string& text) {
  label.text = text;
  label.SetActive(!text.empty());
}

}  // namespace

REGISTER_COMPONENT(DeviceDialog);

DeviceDialog* DeviceDialog::Open(const std::string& scene, const std::string& heading,
                                 const std::string& body) {
  const Template source = Template::Load("Device/" + scene);
  if (!source) throw std::runtime_error("the scene 'Device/" + scene + "' is missing");
  auto* dialog = source.Instantiate()->Get<DeviceDialog>();
  Say(*dialog->title, heading);
  Say(*dialog->message, body);
  return dialog;
}

void DeviceDialog::AddChoice(Choice kind, const std::string& label, std::function<void()> action) {
  const Template& look = kind == Choice::Main    ? mainChoice
                         : kind == Choice::Other ? otherChoice
                                                 : linkChoice;
  Node* button = look.Instantiate(card);
  button->GetInChildren<Text>()->text = label;
  button->Get<Button>()->onClick.AddListener(this, [this, kind, action] {
    if (kind != Choice::Link) Close();
    if (action) action();
  });
}

void DeviceDialog::Close() {
  SetActive(false);
  node()->Destroy();
}

void DeviceDialog::LateUpdate() {
  if (spinner)
    spinner->SetLocalAngle(spinner->LocalAngle() - kSpinnerSpeed * Time::UnscaledDelta());
  // However long the text, the buttons stay on the screen.
  const float room = Size().y - 2 * kScreenMargin;
  card->SetLocalScale(room / std::max(room, card->Size().y));
}

}  // namespace device
