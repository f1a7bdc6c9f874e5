// The queue of waiting messages: oldest first, in storage that is reused, so that taking and
// posting messages allocates nothing once the queue has been as long as it gets.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/messages.h"

namespace platform {

class MessageRing {
  public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    Message& front() { return (*this)[0]; }
    const Message& front() const { return (*this)[0]; }
    Message& operator[](std::size_t i) { return slots_[(first_ + i) % slots_.size()]; }
    const Message& operator[](std::size_t i) const { return slots_[(first_ + i) % slots_.size()]; }

    void push_back(const Message& message) {
        if (count_ == slots_.size()) Grow();
        slots_[(first_ + count_) % slots_.size()] = message;
        ++count_;
    }
    void pop_front() {
        first_ = (first_ + 1) % slots_.size();
        --count_;
    }
    void clear() { first_ = count_ = 0; }

    // Removes every message the predicate holds for, keeping the others in order.
    template <typename Predicate>
    void RemoveIf(Predicate predicate) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            const Message message = (*this)[i];
            if (!predicate(message)) (*this)[kept++] = message;
        }
        count_ = kept;
    }

  private:
    void Grow() {
        std::vector<Message> larger(slots_.empty() ? 64 : slots_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) larger[i] = (*this)[i];
        slots_.swap(larger);
        first_ = 0;
    }

    std::vector<Message> slots_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace platform
