#include "device/ads/AdCard.h"

#include <cmath>
#include <stdexcept>

#include "engine/templates/Template.h"

namespace device {

REGISTER_COMPONENT(AdCard);

void AdCard::Open(const std::string& scene, EndCallback onEnd) {
  const Template source = Template::Load("Device/ads/" + scene);
  if (!source) throw std::runtime_error("the scene 'Device/ads/" + scene + "' is missing");
  source.Instantiate()->Get<AdCard>()->onEnd_ = std::move(onEnd);
}

void AdCard::Update() {
  if (seconds == 0) return;
  elapsed_ += Time::UnscaledDelta();
  const float left = seconds - elapsed_;
  if (left <= 0) return End(true);
  countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
  dial->fillAmount = left / seconds;
}

void AdCard::End(bool wasWatched) {
  SetActive(false);
  node()->Destroy();
  if (const EndCallback onEnd = std::exchange(onEnd_, {})) onEnd(wasWatched);
}

}  // namespace device
