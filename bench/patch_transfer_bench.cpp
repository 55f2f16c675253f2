/*
 * Compares the packager's download of a 256 MiB file with plain libcurl's, both from a server in
 * this process, and reports how far the peak memory rises meanwhile.
 */
#include <curl/curl.h>
#include <sys/resource.h>

#include <cstdio>
#include <thread>

#include "bench.h"
#include "host/resources/auto_update_packager.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace Telvar::bench {
namespace {

constexpr std::int64_t kSize = 256 << 20;

void DownloadWithLibcurl(const std::string& url, const std::string& path) {
    std::remove(path.c_str());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    CURL* request = curl_easy_init();
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    // With no write function set, libcurl writes to this FILE itself.
    curl_easy_setopt(request, CURLOPT_WRITEDATA, file);
    const CURLcode result = curl_easy_perform(request);
    curl_easy_cleanup(request);
    std::fclose(file);
    // Checked only after the handle and the file are closed, so a failed transfer leaks neither.
    if (result != CURLE_OK) throw IoError(curl_easy_strerror(result));
}

void DownloadWithPackager(const std::string& url, const std::string& path) {
    AutoUpdatePackager packager;
    bool done = false;
    packager.Download(
        url, kSize, path, [&](OptionalText) { done = true; }, "done");
    // The callback sets a plain bool, so it must run on this thread. The loop gives it the chance
    // through RunCallback, and turns a reported error into an exception instead of waiting on.
    while (!done) {
        if (packager.CheckError() != UpdateErrorCode::Normal) throw IoError(*packager.GetErrorMessage());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        packager.RunCallback();
    }
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. It is a high-water mark, which does not fall when memory is
    // freed.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

const Group kTransfer("Patch transfer", [] {
    const test::TempFolder folder;
    test::LoopbackServer server;
    server.Serve("/patch", std::string(kSize, 'p'));
    const std::string url = server.Url("/patch"), path = folder / "patch";

    // Read after the server has its 256 MiB body, which would otherwise count as growth.
    const double before = PeakMebibytes();
    Compare(
        "256 MiB on loopback, against plain libcurl", [&] { DownloadWithPackager(url, path); },
        [&] { DownloadWithLibcurl(url, path); }, 1, 1.7);
    ReportAmount("growth of the peak memory meanwhile", PeakMebibytes() - before, 16, "MiB");
});

}  // namespace
}  // namespace Telvar::bench
