#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

// Keeps values up to a total cost, and forgets those that were used longest ago. The newest value
// is kept whatever it costs.
template <class Key, class Value>
class LruCache {
 public:
  explicit LruCache(size_t budget) : budget_(budget) {}

  bool Contains(const Key& key) const { return index_.contains(key); }
  size_t Count() const { return index_.size(); }

  // The value for `key`, from make() if it is not here. Valid until the next call.
  template <class Make>
  Value& Get(const Key& key, size_t cost, Make&& make) {
    if (const auto found = index_.find(key); found != index_.end()) {
      entries_.splice(entries_.begin(), entries_, found->second);
      return entries_.front().value;
    }
    while (!entries_.empty() && spent_ + cost > budget_) ForgetOldest();
    entries_.push_front({key, cost, make()});
    index_.emplace(key, entries_.begin());
    spent_ += cost;
    return entries_.front().value;
  }

 private:
  struct Entry {
    Key key;
    size_t cost;
    Value value;
  };

  void ForgetOldest() {
    spent_ -= entries_.back().cost;
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }

  size_t budget_;
  size_t spent_ = 0;
  std::list<Entry> entries_;  // The most recently used first.
  std::map<Key, typename std::list<Entry>::iterator> index_;
};
