/*
 * Performs one blocking GET with libcurl's easy interface. A write callback appends the body to a
 * string; after the transfer the status and the content type are read from the handle. Transport
 * failures are thrown as runtime_error. The handle is owned by a unique_ptr, so cleanup runs on
 * return and on throw.
 */
#include "server/toplist/HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace {

// libcurl's write callback. Returning Size * Count reports that every byte was taken; any other
// count makes libcurl abort the transfer.
std::size_t Collect(char* Data, std::size_t Size, std::size_t Count, void* Body) {
    static_cast<std::string*>(Body)->append(Data, Size * Count);
    return Size * Count;
}

} // namespace

THttpAnswer HttpGet(const std::string& Url) {
    const std::unique_ptr<CURL, void (*)(CURL*)> Curl(curl_easy_init(), curl_easy_cleanup);
    if (!Curl) throw std::runtime_error("curl_easy_init failed");
    THttpAnswer Answer;
    curl_easy_setopt(Curl.get(), CURLOPT_URL, Url.c_str());
    // Stops libcurl from using signals for its time-outs.
    curl_easy_setopt(Curl.get(), CURLOPT_NOSIGNAL, 1L);
    // 5 s to connect, and 20 s for the whole transfer.
    curl_easy_setopt(Curl.get(), CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    curl_easy_setopt(Curl.get(), CURLOPT_TIMEOUT_MS, 20000L);
    curl_easy_setopt(Curl.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(Curl.get(), CURLOPT_WRITEDATA, &Answer.Body);
    // Only transport errors throw; an HTTP error status is returned in Status.
    if (const CURLcode Code = curl_easy_perform(Curl.get()); Code != CURLE_OK)
        throw std::runtime_error("GET " + Url + ": " + curl_easy_strerror(Code));
    curl_easy_getinfo(Curl.get(), CURLINFO_RESPONSE_CODE, &Answer.Status);
    char* Type = nullptr;
    curl_easy_getinfo(Curl.get(), CURLINFO_CONTENT_TYPE, &Type);
    // Type is null when the server sent no content type. The string belongs to the handle, so it
    // is copied before cleanup.
    if (Type) Answer.ContentType = Type;
    return Answer;
}
