/*
 * Serves ads from the notices named in the settings and shows one at a time. Load only queues a
 * request; Update answers the queue, then follows the notice on screen until it is closed or gone.
 * `shown` keeps the ad alive from Open to Close, even if the caller lets go of it.
 */
#include "platform/services/Advertising.h"

#include "platform/content/Content.h"
#include "platform/content/DataReader.h"
#include "platform/scene/Log.h"
#include "platform/services/Notice.h"

namespace {

/// A listener that fails is reported as a fault, and takes nothing else with it.
template <class Listener, class... Arguments>
void Tell(const Listener& listener, const Arguments&... arguments)
{
    try {
        if (listener)
            listener(arguments...);
    } catch (const std::exception& error) {
        Log::Fault("a listener to ads failed: {}", error.what());
    }
}

} // namespace

bool Ad::CanShow() const
{
    return !spent && !Advertising::Get().shown;
}

void Ad::Show(std::function<void(const AdReward&)> rewardListener)
{
    if (!CanShow())
        return;
    spent = true;
    onReward = std::move(rewardListener);
    Advertising::Get().Open(*this);
}

void Advertising::Initialize()
{
    try {
        if (const DataNode* node = Content::Document("settings").Find("advertising"))
            DataReader{}.Read(settings, *node);
    } catch (const ContentError& error) {
        Log::Fault("{}", error.what());
    }
}

void Advertising::Load(std::string unit, LoadListener listener)
{
    requests.push_back({std::move(unit), std::move(listener)});
}

void Advertising::Update()
{
    // The queue is emptied first, so a listener may call Load again; that request waits for the
    // next Update.
    for (const Request& request : std::exchange(requests, {}))
        Tell(request.listener, Serve(request.unit));
    if (shown)
        FollowNotice();
}

AdLoadResult Advertising::Serve(const std::string& unit) const
{
    const auto found = std::ranges::find(settings.units, unit, &NamedList<Unit>::value_type::first);
    if (found == settings.units.end() || found->second.notices.empty())
        return {.error = fmt::format("the ad unit \"{}\" has no notices", unit)};

    const auto& [notices, reward] = found->second;
    // The count rises with each ad opened, not loaded. After four ads, a unit with three notices
    // serves index 4 % 3 = 1, and does so until another ad opens.
    const std::string& path = notices[shownCount % notices.size()];
    if (!Content::Load<Notice>(path))
        return {.error = fmt::format("{} is no notice", path)};
    return {.ad = std::make_shared<Ad>(path, reward)};
}

void Advertising::Open(Ad& ad)
{
    notice = Instantiate(Content::Load<Notice>(ad.notice));
    notice->object->KeepAcrossLoads();
    shown = ad.shared_from_this();
    ++shownCount;
}

void Advertising::FollowNotice()
{
    // Taking the listener out makes the reward come once. This check precedes the closing, so a
    // notice found both watched and closed still pays.
    if (notice && notice->IsWatched() && shown->reward)
        Tell(std::exchange(shown->onReward, {}), *shown->reward);
    if (!notice || notice->IsClosed())
        Close();
}

void Advertising::Close()
{
    if (notice)
        Destroy(notice->object);
    notice = {};
    // `shown` is empty before the listener runs, so onClosed can show another ad; the temporary
    // pointer keeps the old ad alive during the call.
    Tell(std::exchange(shown, {})->onClosed);
}
