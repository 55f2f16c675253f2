#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Telvar {

/// Carries workers' results to the main thread, which polls for them. The callback that belongs to a result
/// never leaves the main thread, and either side may end first. One result waits at a time: the latest.
template <class Callback, class Result>
class HandOff {
    struct Slot {
        std::mutex mutex;
        std::optional<std::pair<std::uint64_t, Result>> waiting;
    };

public:
    /// What a worker is given. It need not deliver.
    class Ticket {
    public:
        void Deliver(Result result) const {
            const std::lock_guard lock(slot_->mutex);
            slot_->waiting.emplace(*number_, std::move(result));
        }

    private:
        friend HandOff;
        std::shared_ptr<Slot> slot_;
        std::shared_ptr<const std::uint64_t> number_;
    };

    Ticket Expect(Callback callback) {
        Ticket ticket;
        ticket.slot_ = slot_;
        ticket.number_ = std::make_shared<const std::uint64_t>(++lastNumber_);
        expected_[lastNumber_] = {std::move(callback), ticket.number_};
        return ticket;
    }

    /// The waiting result with its callback. Also lets go of the callbacks whose results can no longer come.
    std::optional<std::pair<Callback, Result>> Take() {
        const std::lock_guard lock(slot_->mutex);
        std::optional<std::pair<Callback, Result>> taken;
        if (auto waiting = std::exchange(slot_->waiting, std::nullopt)) {
            taken.emplace(expected_.at(waiting->first).callback, std::move(waiting->second));
        }
        std::erase_if(expected_, [](const auto& entry) { return entry.second.ticket.expired(); });
        return taken;
    }

private:
    struct Expected {
        Callback callback;
        std::weak_ptr<const std::uint64_t> ticket;
    };

    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
    std::map<std::uint64_t, Expected> expected_;
    std::uint64_t lastNumber_ = 0;
};

}  // namespace Telvar
