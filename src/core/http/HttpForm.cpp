/*
 * Appends escaped pairs with `&` between them: a=1 and then b=2 give "a=1&b=2", and a repeated
 * name is kept.
 */
#include "core/http/HttpForm.h"

#include "engine/net/WebRequest.h"

namespace Wendrel::Core {

void HttpForm::AddField(std::string_view name, std::string_view value) {
  if (!encoded_.empty()) encoded_ += '&';
  encoded_ += EscapeForUrl(name) + '=' + EscapeForUrl(value);
}

}  // namespace Wendrel::Core
