/*
 * Sets a character up and equips it: builds its child objects, turns its rank into stats, copies
 * weapon and rune skills into its slots, and holds the overloads that modify it. SetChar does this
 * once, guarded by active, and finishes through RefreshChar, which restores life and health and
 * which OnStart calls too. Rank bonuses go into baseStats, while stats is renewed through
 * UpdateStats after equipment or overloads change, so values taken from stats must be read after
 * that call.
 */
#include "combat/Character.h"

#include "combat/Effects.h"
#include "combat/Held.h"
#include "combat/HitBox.h"
#include "combat/Model.h"
#include "combat/ObjectShaker.h"
#include "combat/Skill.h"
#include "combat/TargetHpView.h"
#include "core/Equipment.h"
#include "core/GameData.h"
#include "core/GameSystem.h"
#include "core/Lists.h"
#include "core/Overload.h"
#include "core/StatList.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace {

constexpr int highestRank = 20;
constexpr int firstSteepRank = 3;
constexpr float startingGravity = 10;
constexpr float hpViewDistance = 5;
constexpr float randomTargetReach = 15;
constexpr Vec3 influenceOffset{0, -0.4f, 0};

// Adds the same step per rank and gives 1 at rank 1: a growth of 1.1 at rank 5 yields 1.4.
float LinearGrowth(float growth, int rank)
{
    return 1 + (growth - 1) * static_cast<float>(rank - 1);
}

/// Health outgrows power from the third rank on, to keep up with weapons whose power compounds.
float HealthGrowth(float growth, int rank)
{
    const auto r = static_cast<float>(rank);
    // With growth 1.1 at rank 3 the extra is 1 * 0.1 / (7.8 / 3), about 0.038, so health is scaled
    // by 1.2 * 1.038, about 1.25, where the linear part alone gives 1.2.
    const float steepening = rank >= firstSteepRank ? 1 + (r - 2) * (growth - 1) / ((6 + 0.6f * r) / r) : 1;
    return LinearGrowth(growth, rank) * steepening;
}

// Leaves a child that is already there untouched, its position included; localPosition applies
// only to one made here.
void EnsureChild(Ref<Object>& child, std::string name, Ref<Object> parent, const Vec3& localPosition = {})
{
    if (child)
        return;
    child = CreateObject(std::move(name), parent);
    child->SetLocalPosition(localPosition);
}

} // namespace

void Character::OnCreate()
{
    controllerObj = object->Get<CharacterController>();
    stats = object->Get<StatList>();
    audioSource = object->Get<AudioSource>();
    shaker = object->Get<ObjectShaker>();
    if (characterModel)
        animator = characterModel->object->Get<Animator>();

    CreateContainers();
    if (!blockObj)
        CreateGuardVisual();
    if (!footstepAudioSource)
        CreateFootstepSource();
}

void Character::OnStart()
{
    RefreshChar();
}

void Character::CreateContainers()
{
    EnsureChild(influenceContainer, "influences", object, influenceOffset);
    EnsureChild(overloadContainer, "overloads", object);
    EnsureChild(skillContainer, "skills", object);
    EnsureChild(passivesContainer, "passives", object);
    EnsureChild(aimObj, "aim", object);
    EnsureChild(fxPoint, "fxPoint", charObj);
}

void Character::CreateGuardVisual()
{
    const Vec3 ahead = castPoint->Position() + castPoint->Forward();
    blockObj = PlaceEffect(Content::Load("SpecialFx/blockObj"), ahead, castPoint->Rotation(), charObj);
    blockObj->ScaleBy(Size());
    blockObj->SetActive(false);
}

void Character::CreateFootstepSource()
{
    footstepAudioSource = Instantiate(Content::Load<AudioSource>("Prefabs/General/footstepAudioSource"),
                                      object->Position(), castPoint->Rotation(), object);
}

void Character::SetChar(Factions newFaction, bool player, const std::string& name)
{
    // A second pass would multiply the rank bonus into baseStats again, since ApplyRankBonus
    // scales in place.
    if (active)
        return;

    controllerObj = object->Get<CharacterController>();
    stats = object->Get<StatList>();
    if (!baseStats)
        CreateBaseStats();
    isPlayer = player;
    ApplyRankBonus();
    if (!name.empty())
        characterName = name;
    faction = newFaction;
    if (isPlayer)
        SetEquipment(GameSystem::Instance()->GetData()->GetEquippedItems());
    if (!hpView)
        CreateHpView();
    RefreshChar();

    // Drops flags raised during set-up, so that the HUD does not show them as news.
    statusTriggers = {};
    active = true;
    if (isPlayer)
        peaceTrigger = zoneSignalTime;
}

void Character::CreateBaseStats()
{
    baseStats = CreateObject("baseStats", object)->Add<StatList>();
    // Taken before the rank bonus and the equipment are applied, so the copy starts from the
    // character's own values.
    AddStats(stats, baseStats);
}

void Character::ApplyRankBonus()
{
    // SetRank stores any number, so the range is enforced here: 0 becomes 1 and 25 becomes 20.
    rank = std::clamp(rank, 1, highestRank);
    const Vec2 growth = GameSystem::Instance()->GetData()->GetRankBonusStandart();
    rankBonusShield = rankBonusHp = HealthGrowth(growth.y, rank);
    baseStats->power *= LinearGrowth(growth.x, rank);
    baseStats->hp *= rankBonusHp;
}

void Character::CreateHpView()
{
    const Vec3 position = TowardCamera(object->Position(), hpViewDistance);
    hpView = PlaceEffect(Content::Load(hpViewTemplate), position, CameraRotation(), object)->Get<TargetHpView>();
    if (isPlayer || isBoss)
        hpView->dontShowHpBar = true;
    hpView->target = this;
    hpView->SetBarSize(Size());
}

void Character::RefreshChar()
{
    DestroyChildren(hitboxObj);
    currentGravity = startingGravity;
    dead = false;
    stunned = false; // Death has cleared the lock whose end would have done this.
    currentRotationSpeed = rotateSpeed;
    controllerObj->SetEnabled(true);
    dieTimer = 0;
    charObj->SetLocalScale(Vec3{1});
    // Health, wound cap and balance below are read from stats, so the rebuild has to come first.
    UpdateStats(true);

    limit = 0;
    oneHitProtection = true;
    health = healthBuffer = stats->hp;
    currentBalance = stats->balance;
    for (const Ref<Skill>& skill : stats->skills) {
        if (skill) {
            skill->owner = this;
            skill->RefreshCharges();
        }
    }
    if (isPlayer)
        calculateHealCharges = true;
    CancelAction();
}

void Character::SetEquipment(const EquippedItems& items)
{
    equipment = items;
    // Back to 0 first, because WieldWeapon sets these only when the weapon has a model and there
    // is a figure to hold it.
    anim_idleAnim = anim_runAnim = 0;
    // The outfit goes before the weapon because it may replace characterModel, whose slots receive
    // the weapon's model.
    WearOutfit(equipment[EquipmentSlot::Outfit]);

    DestroyChildren(skillContainer);
    if (characterModel) {
        DestroyChildren(characterModel->weaponSlot);
        DestroyChildren(characterModel->weaponSlot2);
    }
    // The old copies have just been destroyed; refilling with empty slots drops the references to
    // them and gives CopySkill a list long enough to index.
    stats->skills.assign(SkillSlot::Count, {});
    WieldWeapon(equipment[EquipmentSlot::Weapon]);
    if (const Ref<Equipment> rune = equipment[EquipmentSlot::Rune])
        CopySkill(SkillSlot::Rune, rune->GetRuneSkill());
    UpdateStats(true);
}

void Character::WearOutfit(Ref<Equipment> outfit)
{
    if (!outfit || !outfit->characterModel || !modelSlot)
        return;
    DestroyChildren(modelSlot);
    const Ref<Object> figure = Instantiate(outfit->characterModel, modelSlot);
    characterModel = figure->Get<Model>();
    animator = figure->Get<Animator>();
}

void Character::WieldWeapon(Ref<Equipment> weapon)
{
    if (!weapon)
        return;

    const std::span<const Ref<Skill>> skills = weapon->GetWeaponSkills();
    // Skills beyond weaponSkillCount are ignored, which keeps a weapon from writing into the slots
    // after its own.
    for (size_t slot = 0; slot < std::min(skills.size(), StatList::weaponSkillCount); ++slot)
        CopySkill(static_cast<int>(slot), skills[slot]);

    if (!weapon->weaponModel || !characterModel)
        return;
    if (characterModel->weaponSlot)
        Instantiate(weapon->weaponModel, characterModel->weaponSlot);
    if (weapon->doubleWeapon && characterModel->weaponSlot2)
        Instantiate(weapon->weaponModel, characterModel->weaponSlot2);
    anim_runAnim = weapon->animRun;
    anim_idleAnim = weapon->animIdle;
}

void Character::CopySkill(int slot, Ref<Skill> skill)
{
    if (!skill)
        return;
    // The slot gets its own instance under skillContainer, so setting the owner does not touch the
    // skill that was passed in.
    const Ref<Skill> copy = Instantiate(skill, skillContainer);
    copy->owner = this;
    copy->SetSkill(0);
    stats->skills[slot] = copy;
}

Ref<Skill> Character::SkillAt(int slot) const
{
    return EntryOrNone(stats->skills, slot);
}

void Character::AddOverload(Ref<Overload> overload)
{
    if (!overload)
        return;

    // Matches by name and by the flag of the held copy, not of the one being added.
    const auto findSame = [&](bool Overload::*flag) {
        return FindHeld<Overload>(overloadContainer, [&](const Overload& held) {
            return held.overloadName == overload->overloadName && held.*flag;
        });
    };
    // A held stackable copy gains a rank and nothing is created; a held unique one keeps the
    // newcomer out; otherwise another copy is added, even beside one of the same name.
    if (const Ref<Overload> stack = findSame(&Overload::stack))
        ++stack->rank;
    else if (!findSame(&Overload::unique))
        Instantiate(overload, overloadContainer);
    UpdateStats(true);
}

void Character::RemoveOverloads(bool permanents)
{
    ForEachHeld<Overload>(overloadContainer, [&](const Overload& held) {
        if (permanents || !held.permanent)
            Destroy(held.object);
    });
    UpdateStats(true);
    KeepRebuilding();
}

int Character::CheckOverloadRank(Ref<Overload> overload) const
{
    const Ref<Overload> same = FindHeld<Overload>(
        overloadContainer, [&](const Overload& held) { return held.overloadName == overload->overloadName; });
    // Ranks count from 0, so a held rank of 2 means 3 stacks, which leaves 0 for none held.
    return same ? same->rank + 1 : 0;
}

Ref<Object> Character::GetRandomTarget() const
{
    Ref<Object> target;
    // Each match replaces the one before, so the foe that the overlap lists last is returned. The
    // faction test also rules out the character itself.
    for (const Ref<Object>& nearby : Physics::OverlapSphere(object->Position(), randomTargetReach)) {
        const Ref<HitBox> hitBox = nearby->Get<HitBox>();
        if (hitBox && hitBox->owner && hitBox->owner->faction != faction)
            target = nearby;
    }
    return target;
}
