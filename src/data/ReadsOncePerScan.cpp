/*
 * Each thread keeps its own current scan: the outermost object registers itself, and a nested one
 * leaves the pointer alone when destroyed.
 */
#include "data/ReadsOncePerScan.h"

namespace etiketpost::data {

namespace {

thread_local ReadsOncePerScan* currentScan = nullptr;

} // namespace

ReadsOncePerScan::ReadsOncePerScan() : active_(currentScan == nullptr) {
    if (active_)
        currentScan = this;
}

ReadsOncePerScan::~ReadsOncePerScan() {
    if (active_)
        currentScan = nullptr;
}

ReadsOncePerScan* ReadsOncePerScan::current() {
    return currentScan;
}

} // namespace etiketpost::data
