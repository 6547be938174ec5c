// What the progression carries through saves and new games: the snapshot a starting save takes of
// the attributes, the pistol and the story, its restore after a real save round trip, the pistol's
// upgrades after a load, the new-game-plus skill refund, the story reset and the shipped content.

#include "ArticyDatabase.h"
#include "Content/ContentLoader.h"
#include "Core/Framework/MyGameMode.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "HUD/ArticyApprovalLocalizationRow.h"
#include "Player/FPPHealthComponent.h"
#include "ProgressionTestScene.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveManagerComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace ProgressionSaveTestsPrivate
{
using Attributes = UAttributeSetBase;

// Matches on the attribute name alone and returns null when it is absent. The pointer leads into
// the cache array, so it must not be kept across a reset or another snapshot.
const FGameplayAttributeDataCache* FindCached(const UPlayerProgressionManager& Progression, const TCHAR* Name)
{
	return Progression.AttributeCache.FindByPredicate([Name](const FGameplayAttributeDataCache& Entry) { return Entry.AttributeName == Name; });
}

// Gives null for an unknown namespace. The name is compared as an FName, so letter case does not
// matter, and the pointer is good only while the cache array stays unchanged.
const FArticyNameSpaceSet* FindSet(const UPlayerProgressionManager& Progression, const TCHAR* Name)
{
	return Progression.ArticyNamespacesCache.FindByPredicate([Name](const FArticyNameSpaceSet& Set) { return Set.NamespaceName == FName(Name); });
}
}

using namespace ProgressionSaveTestsPrivate;

class FProgressionSaveTest : public FProgressionTest
{
protected:
	void SetUp() override
	{
		FProgressionTest::SetUp();
		// An assertion that fails in the base SetUp returns only from that function, so it has to
		// be checked before World is used here.
		if (HasFatalFailure())
		{
			return;
		}
		const AMyGameMode* GameMode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
		SaveManager = GameMode ? GameMode->SaveManager.Get() : nullptr;
		ASSERT_NE(SaveManager, nullptr);
		// Checked once so that the tests can follow these pointers without checks of their own.
		ASSERT_TRUE(State->Backpack && State->SaveCreator && Player->WeaponComponent && Player->HealthComponent);
	}

	// Replaces the whole slot list, so the new pistol is the backpack's only item and one from an
	// earlier call drops out. The slot holds the spawned instance beside its class; nothing here
	// equips the pistol.
	AProgressionTestPistol* PlacePistol()
	{
		AProgressionTestPistol* Pistol = World->Spawn<AProgressionTestPistol>();
		FBackpackSlot Slot;
		Slot.ItemClass = AProgressionTestPistol::StaticClass();
		Slot.Amount = 1;
		Slot.bHasItemInstance = true;
		Slot.Item = Pistol;
		State->Backpack->SlotAliases = {Slot};
		return Pistol;
	}

	USaveManagerComponent* SaveManager = nullptr;
};

TEST_F(FProgressionSaveTest, AStartingSaveSnapshotsTheSavedAttributesThePistolAndTheStory)
{
	SetBase(Attributes::GetWeaponsLevelAttribute(), 2.f);
	SetBase(Attributes::GetApprovalMultiplierAttribute(), 1.5f);
	SetBase(Attributes::GetSkillBonusFirearmsDamageAttribute(), 0.3f);
	Globals->Approval->Isolde->Set(5);
	Globals->Journal->MetBastian->Set(true);
	Globals->Journal->LastClue->Set(TEXT("ledger"));
	AProgressionTestPistol* Pistol = PlacePistol();
	Pistol->Upgrades->WeaponUpgrade(EWeaponUpgrade::MoreGore, true);

	// These two statuses must be tried before STARTED: the caches are empty at this point, so any
	// entry would show that the wrong status takes a snapshot.
	for (const ESavingStatus Status : {ESavingStatus::FAILED, ESavingStatus::COMPLETE})
	{
		SaveManager->OnSaving.Broadcast(Status, ESaveType::CUSTOM);
		EXPECT_TRUE(Progression->AttributeCache.IsEmpty()) << int32(Status);
		EXPECT_TRUE(Progression->ArticyNamespacesCache.IsEmpty()) << int32(Status);
	}
	// The broadcast alone triggers the snapshot; no save file is needed for it.
	SaveManager->OnSaving.Broadcast(ESavingStatus::STARTED, ESaveType::QUICKSAVE);

	const FGameplayAttributeDataCache* Weapons = FindCached(*Progression, TEXT("WeaponsLevel"));
	ASSERT_NE(Weapons, nullptr);
	EXPECT_EQ(Weapons->AttributeSetName, TEXT("AttributeSetBase"));
	EXPECT_FLOAT_EQ(Weapons->AttributeValue, 2.f);
	const FGameplayAttributeDataCache* Multiplier = FindCached(*Progression, TEXT("ApprovalMultiplier"));
	ASSERT_NE(Multiplier, nullptr);
	EXPECT_FLOAT_EQ(Multiplier->AttributeValue, 1.5f);
	// This attribute was given a value above, so its absence shows that the snapshot picks
	// attributes and does not copy whatever is set.
	EXPECT_EQ(FindCached(*Progression, TEXT("SkillBonusFirearmsDamage")), nullptr) << "not a saved attribute";

	EXPECT_TRUE(Progression->IsWeaponUpgradeActive(EWeaponUpgrade::MoreGore));

	ASSERT_EQ(Progression->ArticyNamespacesCache.Num(), 3);
	const FArticyNameSpaceSet* Approval = FindSet(*Progression, TEXT("Approval"));
	const FArticyNameSpaceSet* Journal = FindSet(*Progression, TEXT("Journal"));
	ASSERT_TRUE(Approval && Journal);
	EXPECT_EQ(Approval->IntegerVariables.FindRef(TEXT("Isolde")), 5);
	// Bastian was not set in this test, so the snapshot must also hold variables that the test
	// left alone.
	EXPECT_TRUE(Approval->IntegerVariables.Contains(TEXT("Bastian")));
	EXPECT_TRUE(Approval->BooleanVariables.IsEmpty());
	// FindRef gives the type's default for a missing key, so the test uses values that differ from
	// it: 5, true and "ledger" could not come from an absent entry.
	EXPECT_EQ(Journal->BooleanVariables.FindRef(TEXT("MetBastian")), true);
	EXPECT_EQ(Journal->StringVariables.FindRef(TEXT("LastClue")), TEXT("ledger"));
}

TEST_F(FProgressionSaveTest, ASaveRoundTripRestoresAttributesHealthAndStory)
{
	// Named before the load, because the load is expected to apply it; the effect count further
	// down shows whether it did.
	Abilities->InitialEffects = {UProgressionTestInitialEffect::StaticClass()};
	SetBase(Attributes::GetWeaponsLevelAttribute(), 2.f);
	SetBase(Attributes::GetDashCooldownAttribute(), 4.f);
	Globals->Approval->Bastian->Set(-2);
	Globals->Journal->MetBastian->Set(true);
	Globals->Journal->LastClue->Set(TEXT("ledger"));
	Progression->ExpLevel = 4;
	Progression->FreeSkillPoints = 3;

	// Has to come before CreateSave: the broadcast copies the live attributes and story into the
	// progression's caches, and the save then carries those caches. Without it the bytes would
	// hold no attribute or story values to restore.
	SaveManager->OnSaving.Broadcast(ESavingStatus::STARTED, ESaveType::CHAPTER);
	State->SaveCreator->RegisterAllSaveableObjects();
	TArray<uint8> Bytes;
	State->SaveCreator->CreateSave(Bytes, nullptr, nullptr, false, false);
	ASSERT_FALSE(Bytes.IsEmpty());

	// Everything moves on after the save.
	SetBase(Attributes::GetWeaponsLevelAttribute(), 0.f);
	// Each value is moved off its saved one, here from 4 to 0, so that a load that restores
	// nothing cannot pass.
	SetBase(Attributes::GetDashCooldownAttribute(), 0.f);
	Globals->Approval->Bastian->Set(0);
	Globals->Journal->MetBastian->Set(false);
	Globals->Journal->LastClue->Set(FString());
	Progression->ExpLevel = 1;
	Progression->FreeSkillPoints = 0;
	// Emptied so that the restored values can come only from the bytes and not from a snapshot
	// still in memory.
	Progression->AttributeCache.Reset();
	Progression->ArticyNamespacesCache.Reset();
	const int32 EffectsBefore = Abilities->GetNumActiveGameplayEffects();
	// Cleared so that the "Loaded" entry checked at the end belongs to this load.
	Listener->Heard.Reset();

	State->bLoadSavedGame = true;
	ASSERT_TRUE(State->SaveCreator->LoadSaveData(Bytes));

	EXPECT_EQ(Progression->ExpLevel, 4);
	EXPECT_EQ(Progression->FreeSkillPoints, 3);
	EXPECT_FLOAT_EQ(Abilities->GetNumericAttributeBase(Attributes::GetWeaponsLevelAttribute()), 2.f);
	// A saved attribute that is not a skill level, so the restore has to cover more than the
	// levels.
	EXPECT_FLOAT_EQ(Abilities->GetNumericAttributeBase(Attributes::GetDashCooldownAttribute()), 4.f);
	EXPECT_GT(Abilities->GetNumActiveGameplayEffects(), EffectsBefore) << "an initial effect not active yet is applied";
	EXPECT_EQ(Globals->Approval->Bastian->Get(), -2);
	EXPECT_TRUE(Globals->Journal->MetBastian->Get());
	EXPECT_EQ(Globals->Journal->LastClue->Get(), TEXT("ledger"));
	EXPECT_TRUE(Listener->Heard.Contains(TEXT("Loaded")));
}

TEST_F(FProgressionSaveTest, AStoredHealthIsTakenByTheNextLoadOnly)
{
	UFPPHealthComponent* Health = Player->HealthComponent;
	Health->Health = 100.f;
	Progression->SavedHealth = 40.f;
	// Runs the after-load step directly on the progression, without any save bytes, so the fields
	// set by hand play the part of loaded data.
	USaveCreatorComponent::CallAfterLoad(Progression);
	EXPECT_FLOAT_EQ(Health->Health, 40.f);
	// -1 means that no health is stored. The first call takes 40 and leaves -1, so the second call
	// must leave the 70 alone.
	EXPECT_FLOAT_EQ(Progression->SavedHealth, -1.f);

	Health->Health = 70.f;
	USaveCreatorComponent::CallAfterLoad(Progression);
	EXPECT_FLOAT_EQ(Health->Health, 70.f) << "consumed by the first";
}

TEST_F(FProgressionSaveTest, ALoadPrunesAndReappliesThePistolUpgrades)
{
	using ESt = EShootingType;
	using EUp = EWeaponUpgrade;
	struct FCase
	{
		const TCHAR* Name;
		// What the load finds in the progression: the saved perks, the perks the board allows,
		// whether a perk had switched the shooting mode, and that mode.
		TSet<EUp> Saved;
		TArray<EUp> Allowed;
		bool bSwitched;
		ESt SavedMode;
		// What must be left after the load: the perks both in the progression and on the pistol,
		// and the pistol's shooting mode.
		TSet<EUp> Kept;
		ESt Mode;
	};
	// The kept perks are the saved ones that are also allowed: {Piercer, LaserFocus} against
	// {Piercer} leaves {Piercer}. The saved mode replaces burst only if the switch flag is set and
	// the perk for that mode was kept. Full auto with its perk but without the flag therefore
	// stays on burst, and so does full auto whose perk was pruned.
	const TArray<FCase> Cases = {
		{TEXT("a perk the board no longer allows goes"), {EUp::Piercer, EUp::LaserFocus}, {EUp::Piercer}, false, ESt::VE_Automatic, {EUp::Piercer}, ESt::VE_BurstTime},
		{TEXT("full auto with its perk"), {EUp::FullAutoMode}, {EUp::FullAutoMode}, true, ESt::VE_Automatic, {EUp::FullAutoMode}, ESt::VE_Automatic},
		{TEXT("full auto without its perk"), {EUp::Piercer}, {EUp::Piercer}, true, ESt::VE_Automatic, {EUp::Piercer}, ESt::VE_BurstTime},
		{TEXT("full auto whose perk was pruned"), {EUp::FullAutoMode}, {}, true, ESt::VE_Automatic, {}, ESt::VE_BurstTime},
		{TEXT("single shot with its perk"), {EUp::SingleShotMode}, {EUp::SingleShotMode}, true, ESt::VE_Manual, {EUp::SingleShotMode}, ESt::VE_Manual},
		{TEXT("single shot without its perk"), {}, {}, true, ESt::VE_Manual, {}, ESt::VE_BurstTime},
		{TEXT("a mode number of no mode leaves the row's"), {}, {}, true, ESt::VE_NotDefined, {}, ESt::VE_BurstTime},
		{TEXT("no perk switched the mode"), {EUp::FullAutoMode}, {EUp::FullAutoMode}, false, ESt::VE_Automatic, {EUp::FullAutoMode}, ESt::VE_BurstTime},
	};
	for (const FCase& Case : Cases)
	{
		// A new pistol for each case, so perks and mode cannot carry over from the case before.
		AProgressionTestPistol* Pistol = PlacePistol();
		// Burst is not the saved mode of any case, so a restored mode is easy to tell from an
		// untouched one.
		Pistol->FPPWeaponConfig.ShootingTypeEnum = ESt::VE_BurstTime;
		Progression->TovikWeaponUpgrades = Case.Saved;
		Progression->ActiveWeaponBoardUpgradeData.ActivePerks = Case.Allowed;
		Progression->TovikSavedShootingType = int32(Case.SavedMode);
		State->bHasPerkAlreadySwitchedShootingMode = Case.bSwitched;

		USaveCreatorComponent::CallAfterLoad(Progression);

		// Two sets are equal when neither holds anything the other lacks, so both differences have
		// to be empty.
		EXPECT_TRUE(Progression->TovikWeaponUpgrades.Difference(Case.Kept).IsEmpty() && Case.Kept.Difference(Progression->TovikWeaponUpgrades).IsEmpty()) << Case.Name;
		// Goes through the saved perks and not the kept ones, so that a pruned perk is also
		// checked to be off on the pistol.
		for (const EUp Perk : Case.Saved)
		{
			EXPECT_EQ(Pistol->Upgrades->IsUpgradeActive(Perk), Case.Kept.Contains(Perk)) << Case.Name << " perk " << int32(Perk);
		}
		EXPECT_EQ(Pistol->FPPWeaponConfig.ShootingTypeEnum, Case.Mode) << Case.Name;
		Pistol->Destroy();
	}
}

TEST_F(FProgressionSaveTest, APistolNotInHandTakesItsPerksAtItsFirstEquipAfterTheLoad)
{
	AProgressionTestPistol* Pistol = PlacePistol();
	UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	// The case under test: the pistol lies in the backpack but is not the weapon in hand.
	ASSERT_NE(State->Backpack->GetCurrentWeapon(), Pistol);
	Progression->TovikWeaponUpgrades = {EWeaponUpgrade::MoreGore};
	Progression->ActiveWeaponBoardUpgradeData.ActivePerks = {EWeaponUpgrade::MoreGore};
	Progression->TovikWeaponStats = {{EWeaponUpgradeChipStatType::WeaponDamage, 0.2f}};

	USaveCreatorComponent::CallAfterLoad(Progression);
	EXPECT_TRUE(Weapons->OnFPPWeaponEquipStateChanged.Contains(Pistol->Upgrades, TEXT("ActivatePerksAfterLoad")));
	// A second load before the first equip must not leave an extra binding behind: after the
	// single Equipped broadcast below, none may remain.
	USaveCreatorComponent::CallAfterLoad(Progression);
	// The load itself already switches the perk on, as the cases of the previous test show. It is
	// switched off here so that the equip can be seen to bring it back.
	Pistol->Upgrades->WeaponUpgrade(EWeaponUpgrade::MoreGore, false);
	// Switching the perk off forgets it in the progression too; the saved perks are the load's.
	Progression->TovikWeaponUpgrades = {EWeaponUpgrade::MoreGore};

	// The delegate reports every change of equip state, so the handler has to wait for Equipped
	// and must not use up its one run on this broadcast.
	Weapons->OnFPPWeaponEquipStateChanged.Broadcast(EWeaponEquipState::Unequipped);
	EXPECT_FALSE(Pistol->Upgrades->IsUpgradeActive(EWeaponUpgrade::MoreGore)) << "only an equip brings them";
	Weapons->OnFPPWeaponEquipStateChanged.Broadcast(EWeaponEquipState::Equipped);
	EXPECT_TRUE(Pistol->Upgrades->IsUpgradeActive(EWeaponUpgrade::MoreGore));
	// The saved chip stats arrive with the same equip as the perks.
	EXPECT_FLOAT_EQ(Pistol->Upgrades->GetStatValue(EWeaponUpgradeChipStatType::WeaponDamage), 0.2f);
	EXPECT_FALSE(Weapons->OnFPPWeaponEquipStateChanged.Contains(Pistol->Upgrades, TEXT("ActivatePerksAfterLoad"))) << "once";
}

// ---- New game and new game plus ----

TEST_F(FProgressionSaveTest, TheNewGamePlusResetRefundsEverySkillLevel)
{
	struct FCase
	{
		const TCHAR* Name;
		// Attribute name and cached value; the reset takes its refund from this cache, which the
		// test fills by hand.
		TArray<TPair<FString, float>> Cached;
		int32 Refunded;
	};
	// The first case adds 1 to 9 for a refund of 45; the 5 of DashCooldown is no skill level and
	// is not counted. In the last case the running total is cut to a whole number after each
	// addition: 0 + 1.5 gives 1, then 1 + 1.5 = 2.5 gives 2, where a single cut at the end would
	// give 3.
	const TArray<FCase> Cases = {
		{TEXT("all nine levels, explosives included"),
			{{TEXT("WeaponsLevel"), 1.f}, {TEXT("ArmorLevel"), 2.f}, {TEXT("VisionLevel"), 3.f}, {TEXT("TechnologyLevel"), 4.f},
				{TEXT("DeductionLevel"), 5.f}, {TEXT("FocusLevel"), 6.f}, {TEXT("ExplosivesLevel"), 7.f}, {TEXT("HealingLevel"), 8.f},
				{TEXT("SpeechLevel"), 9.f}, {TEXT("DashCooldown"), 5.f}},
			45},
		{TEXT("explosives alone"), {{TEXT("ExplosivesLevel"), 3.f}}, 3},
		{TEXT("the sum is truncated at each step"), {{TEXT("WeaponsLevel"), 1.5f}, {TEXT("ArmorLevel"), 1.5f}}, 2},
	};
	Abilities->DefaultAttributes = UProgressionTestDefaultsEffect::StaticClass();
	for (const FCase& Case : Cases)
	{
		Progression->AttributeCache.Reset();
		for (const TPair<FString, float>& Entry : Case.Cached)
		{
			Progression->AttributeCache.Add({TEXT("AttributeSetBase"), Entry.Key, Entry.Value});
		}
		// Starts at 1 so that a refund that overwrites the points, instead of adding to them, is
		// noticed.
		Progression->FreeSkillPoints = 1;
		// Read again for each case, because the count is compared before and after a single reset.
		const int32 EffectsBefore = Abilities->GetNumActiveGameplayEffects();

		Progression->ResetSkillLevelsForNewGamePlus();

		EXPECT_EQ(Progression->FreeSkillPoints, 1 + Case.Refunded) << Case.Name;
		for (const FGameplayAttributeDataCache& Entry : Progression->AttributeCache)
		{
			// Levels drop to zero while DashCooldown, the one name without that ending, keeps its
			// 5.
			EXPECT_FLOAT_EQ(Entry.AttributeValue, Entry.AttributeName.EndsWith(TEXT("Level")) ? 0.f : 5.f) << Case.Name << " " << *Entry.AttributeName;
		}
		EXPECT_EQ(Abilities->GetNumActiveGameplayEffects(), EffectsBefore + 1) << Case.Name << ": the defaults are applied";
	}
}

TEST_F(FProgressionSaveTest, TheNewGameResetStartsTheStoryAfresh)
{
	Globals->Approval->Isolde->Set(5);
	// Fills the story cache first, since finding it empty after the reset would otherwise prove
	// nothing.
	SaveManager->OnSaving.Broadcast(ESavingStatus::STARTED, ESaveType::AUTOSAVE);
	ASSERT_FALSE(Progression->ArticyNamespacesCache.IsEmpty());
	// Asked for before the reset so that the subsystem holds a database, which the reset then has
	// to drop.
	UArticyDatabase* Database = UArticyDatabase::Get(World->GetWorld());
	UArticyDatabaseSubsystem* Story = UArticyDatabaseSubsystem::FindForContext(World->GetWorld());
	ASSERT_TRUE(Database && Story && Story->GetDatabase() == Database);
	Progression->PlayerSkinStoryProgression = 2;
	Listener->Heard.Reset();

	State->ResetForNewGamePlus();

	EXPECT_TRUE(Progression->ArticyNamespacesCache.IsEmpty());
	UArticyGlobalVariables* Fresh = UArticyGlobalVariables::GetDefault(World->GetWorld());
	// Globals still points to the object from before the reset, so the next check reads the story
	// through StoryInt and not through Globals.
	EXPECT_NE(Fresh, Globals);
	EXPECT_EQ(StoryInt(TEXT("Approval.Isolde")), 0);
	EXPECT_EQ(Story->GetDatabase(), nullptr) << "the cached database is dropped";
	EXPECT_EQ(Progression->PlayerSkinStoryProgression, 0);
	// Compares the whole list: the reset must announce the skin change once and nothing else that
	// the listener records.
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("Skin")}));
}

// ---- Content ----

TEST(ProgressionContent, TheGameStateAndTheTableStoreCarryTheProgressionContent)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	const TCHAR* const StatePath = TEXT("/Game/Core/BP_MyGameState");
	const TCHAR* const StorePath = TEXT("/Game/Core/BP_DataTableStore");
	// The _C name is the class generated from the blueprint, while the load errors below are
	// looked up by the package path without it.
	UClass* StateClass = LoadClass<AMyGameState>(nullptr, TEXT("/Game/Core/BP_MyGameState.BP_MyGameState_C"));
	UClass* StoreClass = LoadClass<UDataTableStore>(nullptr, TEXT("/Game/Core/BP_DataTableStore.BP_DataTableStore_C"));
	ASSERT_TRUE(StateClass && StoreClass);
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(StatePath).IsEmpty());
	EXPECT_TRUE(FContentLoader::Get().GetLoadErrors(StorePath).IsEmpty());

	// Reads the class default object, so the content is checked without spawning a game state.
	const UPlayerProgressionManager* Progression = GetDefault<AMyGameState>(StateClass)->PlayerProgressionManager;
	ASSERT_NE(Progression, nullptr);
	EXPECT_FALSE(Progression->ExpToAchieveNextLevel.IsEmpty());
	EXPECT_EQ(Progression->GeneralBonusExpAttribute, UAttributeSetBase::GetGeneralExpBoostAttribute());
	EXPECT_EQ(Progression->DeductionAttribute, UAttributeSetBase::GetSkillBonusDeductionExpAttribute());
	for (const TCHAR* Level : {TEXT("WeaponsLevel"), TEXT("ArmorLevel"), TEXT("VisionLevel"), TEXT("TechnologyLevel"), TEXT("DeductionLevel"),
			 TEXT("FocusLevel"), TEXT("ExplosivesLevel"), TEXT("HealingLevel"), TEXT("SpeechLevel")})
	{
		// Find returns a pointer to the map's value, so a missing key and an entry with an empty
		// table are two separate failures. The nine keys are the same level names that the
		// new-game-plus refund adds up.
		const TObjectPtr<UCurveTable>* Table = Progression->BonusSkills.Find(Level);
		ASSERT_TRUE(Table && *Table) << Level;
		EXPECT_NE((*Table)->FindRichCurve(TEXT("Curve"), TEXT("test"), false), nullptr) << Level;
	}

	// Every character with an approval row is found by its shown name.
	const UDataTableStore* Store = GetDefault<UDataTableStore>(StoreClass);
	ASSERT_TRUE(Store->ArticyCharacterMappings && Store->ArticyApprovalLocalization);
	TArray<FArticyCharacterMappingsRow*> Characters;
	Store->ArticyCharacterMappings->GetAllRows(TEXT("test"), Characters);
	TArray<FArticyApprovalLocalizationRow*> Approvals;
	Store->ArticyApprovalLocalization->GetAllRows(TEXT("test"), Approvals);
	// With no rows the loop below would pass without checking anything.
	ASSERT_FALSE(Approvals.IsEmpty());
	for (const FArticyApprovalLocalizationRow* Approval : Approvals)
	{
		// Rows are joined on the character's id; the shown name serves to identify the row when
		// the check fails.
		EXPECT_TRUE(Characters.ContainsByPredicate([Approval](const FArticyCharacterMappingsRow* Row) { return Row->UniqueId == Approval->AssociatedCharacterID; }))
			<< *Approval->CharacterName.ToString();
	}
}
