#pragma once

#include <cstdint>
#include <functional>
#include <string>

// One question to an HTTP time service, and the services' reply formats.
namespace W_SDK::RequestParseTime {

// Reports a time to ServerTimeUtil if the reply holds one, and then runs `action` in any case.
void RequestTimeAsync(const std::string& url, std::function<void()> action);

// Each gives Unix seconds, or 0 for a text that it cannot read. The first picks one of the others
// by the host in `url`.
int64_t ParseText(const std::string& url, const std::string& text);
int64_t QQVideo_Parse(const std::string& text);  // <root><t>1700000000</t></root>
int64_t Suning_Parse(const std::string& text);   // {"currentTime": 1700000000123}
int64_t Taobao_Parse(const std::string& text);   // {"data": {"t": "1700000000123"}}
int64_t Wendrel_Parse(const std::string& text);  // {"time": 1700000000}
int64_t Google_Parse(const std::string& text);   // 1700000000123
int64_t Akamai_Parse(const std::string& text);   // 1700000000

}  // namespace W_SDK::RequestParseTime
