/*
 * Keeps a list of dealers for each matched receiver and ends the matches that no longer hold.
 * AddNewMatch and RemoveMatch only edit the lists; ProcessFighting checks the reach, tells living
 * dealers that their match is over and drops receivers left with no dealers. Those notices run
 * callbacks that may come back into this object, so Process looks its entry up again after each
 * one.
 */
#include "engine/combat/DefaultFightManager.h"

#include <algorithm>

#include "engine/combat/DamageDealer.h"
#include "engine/combat/DamageReceiver.h"

namespace engine {

namespace {

bool SameDealer(const platform::Ref<DamageDealer>& a, const platform::Ref<DamageDealer>& b) {
    // Compared by handle block, which tells two dealers apart even after either was destroyed.
    return a.block() == b.block();
}

}  // namespace

DefaultFightManager::DefaultFightManager(SoldierState fightState) : fightState_(fightState) {}

DefaultFightManager::Match* DefaultFightManager::Find(Key key) {
    const auto found = matches_.find(key);
    return found == matches_.end() ? nullptr : &found->second;
}

void DefaultFightManager::AddNewMatch(DamageReceiver& receiver, DamageDealer& dealer) {
    const platform::Ref<DamageDealer> added(dealer);
    // An existing entry is left as it is, so a second dealer joins the same list and matching the
    // same pair twice adds nothing.
    auto [entry, created] = matches_.try_emplace(receiver.instanceId());
    Match& match = entry->second;
    if (created) match.receiver = platform::Ref<DamageReceiver>(receiver);
    const bool listed = std::any_of(match.dealers.begin(), match.dealers.end(),
                                    [&](const platform::Ref<DamageDealer>& d) { return SameDealer(d, added); });
    if (!listed) match.dealers.push_back(added);
}

void DefaultFightManager::RemoveMatch(DamageReceiver& receiver, DamageDealer& dealer) {
    Match* match = Find(receiver.instanceId());
    if (!match) return;
    const platform::Ref<DamageDealer> removed(dealer);
    auto& dealers = match->dealers;
    const auto found = std::find_if(dealers.begin(), dealers.end(),
                                    [&](const platform::Ref<DamageDealer>& d) { return SameDealer(d, removed); });
    // The list may now be empty, but the receiver's entry stays until the next processing pass
    // erases it.
    if (found != dealers.end()) dealers.erase(found);
}

std::int32_t DefaultFightManager::GetNumOfDealer(const DamageReceiver& receiver) const {
    const auto found = matches_.find(receiver.instanceId());
    return found == matches_.end() ? 0 : static_cast<std::int32_t>(found->second.dealers.size());
}

void DefaultFightManager::ProcessFighting() {
    // Callbacks may add receivers; those wait for the next pass.
    std::vector<Key> keys;
    keys.reserve(matches_.size());
    for (const auto& [key, match] : matches_) keys.push_back(key);
    // Each key is looked up again in Process, so one whose entry has gone by then is simply passed
    // over.
    for (std::size_t i = keys.size(); i-- > 0;) Process(keys[i]);
}

void DefaultFightManager::Process(Key key) {
    Match* match = Find(key);
    if (!match) return;
    DamageReceiver* receiver = match->receiver.Get();
    // A receiver that is destroyed, dead or in its rear area ends all its matches, whatever the
    // distance.
    const bool receiverGone = !receiver || !receiver->IsAlive() || receiver->InRearArea();
    for (std::size_t j = match->dealers.size(); j-- > 0;) {
        // A stop-fight callback may have changed this very list (or removed it).
        match = Find(key);
        if (!match) return;
        if (j >= match->dealers.size()) {
            if (match->dealers.empty()) break;
            // Steps back to the end of the shortened list: if j was 3 and two dealers remain, j
            // becomes 2 and the loop condition lowers it to 1, the last valid index.
            j = match->dealers.size();
            continue;
        }
        // A copy is needed because the callback below may move or remove the list element; the
        // copy still identifies the dealer to erase.
        const platform::Ref<DamageDealer> held = match->dealers[j];
        DamageDealer* dealer = held.Get();
        const bool dealerAlive = dealer && dealer->IsAlive();
        receiver = match->receiver.Get();
        if (!receiverGone && dealerAlive && receiver &&
            dealer->IsStillInRange(*receiver, dealer->GetRangeByState(fightState_))) {
            continue;
        }
        // The dealer is told before its entry is erased, so during the callback GetNumOfDealer
        // still counts it. A dead or destroyed dealer is removed without notice.
        if (dealerAlive) dealer->RemoveReceiver(receiver);
        match = Find(key);
        if (!match) return;
        auto& dealers = match->dealers;
        // Searched by identity rather than erased at j, since the callback may have shifted the
        // list or already removed this dealer.
        const auto found = std::find_if(dealers.begin(), dealers.end(),
                                        [&](const platform::Ref<DamageDealer>& d) { return SameDealer(d, held); });
        if (found != dealers.end()) dealers.erase(found);
    }
    match = Find(key);
    if (match && match->dealers.empty()) matches_.erase(key);
}

}  // namespace engine
