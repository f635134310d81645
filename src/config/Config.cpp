/*
 * Serves the link getters from a JSON resource, which is looked up again at each call because
 * nothing here is kept.
 */
#include "config/Config.h"

#include "core/json/JsonUtil.h"
#include "engine/resources/Resources.h"

namespace Config {
namespace {

struct Links {
  std::string LinkFeedback, LinkPolicy, LinkTerm;
  JSON_FIELDS(LinkFeedback, LinkPolicy, LinkTerm);
};

Links LoadLinks() {
  // A missing resource counts as an empty object and unparsable text as default Links, so the
  // getters do not fail.
  const std::string text = Resources::LoadText("Links").value_or("{}");
  return Wendrel::Core::JsonUtil::FromJson<Links>(text, "Links").value_or(Links());
}

}  // namespace

std::string LinkFeedback() { return LoadLinks().LinkFeedback; }
std::string LinkPolicy() { return LoadLinks().LinkPolicy; }
std::string LinkTerm() { return LoadLinks().LinkTerm; }

}  // namespace Config
