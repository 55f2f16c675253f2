#pragma once

#include <string>
#include <vector>

#include "base/hand_off.h"
#include "script/reference.h"

namespace Telvar {

/// Computes the MD5 digests of files on a worker, for scripts that poll for the result.
class Md5Async : public RefCounted {
public:
    /// A request that ends while an earlier result still waits replaces it.
    void md5Files(std::vector<std::string> files, Ref<script::Function> callback);

    /// Calls a finished request's function with the list of digests, in which that of an unreadable file is
    /// empty. False when there is none to call.
    bool RunCallback();

private:
    HandOff<Ref<script::Function>, std::vector<std::string>> results_;
};

}  // namespace Telvar
