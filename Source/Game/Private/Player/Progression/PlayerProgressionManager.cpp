/*
 * Runs the player's experience, skill points, approval, weapon perks and the save round trip of
 * their state. BeginPlay looks up the player character and subscribes to saving, attribute changes
 * and completed objectives; an objective can feed AddExpPoints, which moves level and points.
 * Attributes and story variables are held by other systems, so OnSaving copies them into
 * AttributeCache and ArticyNamespacesCache and OnAfterLoad writes them back. The new-game-plus
 * reset counts the levels in AttributeCache, not the live ones, so the cache has to be filled
 * before it runs.
 */
#include "Player/Progression/PlayerProgressionManager.h"

#include "AbilitySystemComponent.h"
#include "AbilitySystemInterface.h"
#include "ArticyDatabase.h"
#include "ArticyDatabaseSubsystem.h"
#include "AttributeSet.h"
#include "Core/DataTableStore.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Curves/RichCurve.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Engine/CurveTable.h"
#include "Engine/DataTable.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"
#include "GlobalVariables/ArticyString.h"
#include "HUD/ArticyApprovalLocalizationRow.h"
#include "HUD/UIManager.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Objective.h"
#include "LevelFlow/ObjectivesManager.h"
#include "Math/UnrealMathUtility.h"
#include "Online/GameStatistics.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Progression/SkillsBranch.h"
#include "Save/SaveManagerComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/RifleParameters.h"
#include "Weapons/Weapon.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace PlayerProgressionManagerPrivate
{
// Sums and products of game values kept inside int32 rather than wrapping.
int32 ClampToInt32(double Value)
{
	// A double holds the sum of two int32 values exactly, so 2147483647 plus 1 reaches the clamp
	// intact and gives MAX_int32. The cast then drops any fraction, toward zero.
	return int32(FMath::Clamp(Value, double(MIN_int32), double(MAX_int32)));
}

UWeaponUpgradeComponent* GetUpgradeComponent(const FBackpackSlot& Slot)
{
	const AWeapon* Weapon = Cast<AWeapon>(Slot.Item);
	// Null covers an empty slot, an item that is no weapon and a weapon without the component;
	// callers test for this one result.
	return Weapon ? Weapon->FindComponentByClass<UWeaponUpgradeComponent>() : nullptr;
}

// The skill levels whose spent points a new-game-plus run hands back.
const TCHAR* const RefundedSkillLevels[] = {
	TEXT("WeaponsLevel"), TEXT("ArmorLevel"), TEXT("VisionLevel"), TEXT("TechnologyLevel"), TEXT("DeductionLevel"),
	TEXT("FocusLevel"), TEXT("ExplosivesLevel"), TEXT("HealingLevel"), TEXT("SpeechLevel"),
};
}

UPlayerProgressionManager::UPlayerProgressionManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UPlayerProgressionManager::BeginPlay()
{
	Super::BeginPlay();

	if (AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this))
	{
		if (GameMode->SaveManager)
		{
			// The unique form keeps a single binding if play begins again on the same component.
			GameMode->SaveManager->OnSaving.AddUniqueDynamic(this, &UPlayerProgressionManager::OnSaving);
		}
	}

	// Most methods below work through this pointer. While it is empty, experience gets no bonus,
	// OnSaving leaves its caches as they are, and OnAfterLoad restores story variables only.
	PlayerCharacter = UGlobalFunctionLibrary::GetFPPCharacter(this);
	if (AFPPCharacter* Player = PlayerCharacter.Get())
	{
		if (UAbilitySystemComponent* Abilities = Player->AbilitySystemComponent)
		{
			for (const UAttributeSet* Set : Abilities->GetSpawnedAttributes())
			{
				if (!Set)
				{
					continue;
				}
				TArray<FGameplayAttribute> Attributes;
				UAttributeSet::GetAttributesFromSetClass(Set->GetClass(), Attributes);
				for (const FGameplayAttribute& Attribute : Attributes)
				{
					// One handler serves every attribute of the sets spawned by now and tells them
					// apart by Data.Attribute. A set added later is not covered by this loop.
					Abilities->GetGameplayAttributeValueChangeDelegate(Attribute).AddUObject(this, &UPlayerProgressionManager::AttributeChanged);
				}
			}
		}
	}

	if (UObjectivesManager* Objectives = UGlobalFunctionLibrary::GetObjectivesManager(this))
	{
		Objectives->OnObjectiveCompleted.AddUniqueDynamic(this, &UPlayerProgressionManager::OnObjectiveCompleted);
	}
}

// ---- Experience, levels and skill points ----

void UPlayerProgressionManager::AddExpPoints(int32 Exp, EExpType ExpType, bool bIsForced)
{
	using namespace PlayerProgressionManagerPrivate;

	const AFPPCharacter* Player = PlayerCharacter.Get();
	const UAbilitySystemComponent* Abilities = Player ? Player->AbilitySystemComponent.Get() : nullptr;
	// The deduction bonus counts for deduction experience alone; the general bonus below counts
	// for every kind.
	const float AbilityBonus = ExpType == EExpType::Deduction && Abilities ? Abilities->GetNumericAttribute(DeductionAttribute) : 0.f;
	const float GlobalBonus = Abilities ? Abilities->GetNumericAttribute(GeneralBonusExpAttribute) : 0.f;
	// The bonuses are added to each other, not multiplied: 100 points with bonuses of 0.25 and 0.5
	// give 1.75 * 100 = 175.
	const int32 Gained = ClampToInt32(double(1.f + AbilityBonus + GlobalBonus) * double(Exp));

	const bool bAtMaxLevel = IsAtMaxLevel();
	if (bShowDebugExpGained && GEngine)
	{
		const FString Message = bAtMaxLevel
			? FString(TEXT("Exp not added, max level reached!"))
			: FString::Printf(TEXT("Exp Base: %d \n Ability Bonus: %f \n Global Bonus: %f \n Exp Gained Total: %d"), Exp, AbilityBonus, GlobalBonus, Gained);
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Green, Message);
	}

	if (!bAtMaxLevel)
	{
		const int32 OldLevel = ExpLevel;
		ExpPointsOnCurrentLevel = ClampToInt32(double(ExpPointsOnCurrentLevel) + double(Gained));
		// With a table of {100, 200}, level 1, 50 points and a gain of 300, the total of 350 pays
		// 100, then 200, and ends at level 3 with 50 points and 2 new skill points. The range test
		// must stay: past the table GetExpToNextLevel returns 0, so the points test alone would
		// keep passing and the subtraction would index outside the array.
		while (ExpLevel >= 1 && ExpLevel <= ExpToAchieveNextLevel.Num() && ExpPointsOnCurrentLevel >= GetExpToNextLevel())
		{
			ExpPointsOnCurrentLevel -= ExpToAchieveNextLevel[ExpLevel - 1];
			++FreeSkillPoints;
			++ExpLevel;
		}
		OnExpPointsAdded.Broadcast(Gained, bIsForced);
		if (ExpLevel > OldLevel)
		{
			// Sent once per call with the final level, even when the loop passed several levels.
			OnLevelUp.Broadcast(ExpLevel);
		}
	}

	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		// Outside the level check, so experience gained at the maximum level is still counted in
		// the statistics.
		Statistics->CountExpGained(Gained);
	}
}

int32 UPlayerProgressionManager::GetExpToNextLevel() const
{
	// A level that the table no longer reaches (content changed since the save) needs nothing.
	return ExpToAchieveNextLevel.IsValidIndex(ExpLevel - 1) ? ExpToAchieveNextLevel[ExpLevel - 1] : 0;
}

bool UPlayerProgressionManager::IsAtMaxLevel() const
{
	// Each table entry is the price of leaving one level, so 2 entries make level 3 the last, and
	// an empty table makes level 1 the last.
	return ExpLevel == ExpToAchieveNextLevel.Num() + 1;
}

void UPlayerProgressionManager::AddSkillPoint()
{
	++FreeSkillPoints;
}

void UPlayerProgressionManager::ConsumeSkillPoint()
{
	--FreeSkillPoints;
}

void UPlayerProgressionManager::SetSkillPoints(int32 SkillPoints)
{
	FreeSkillPoints = SkillPoints;
}

float UPlayerProgressionManager::CalculateSecondarySkillValue(FGameplayAttribute Skill, int32 SkillLvl) const
{
	// The tables are keyed by attribute name; a missing or empty table means no secondary bonus.
	const TObjectPtr<UCurveTable>* Table = BonusSkills.Find(Skill.GetName());
	if (!Table || !*Table || (*Table)->GetRowMap().IsEmpty())
	{
		return 0.f;
	}
	const FRichCurve* Curve = (*Table)->FindRichCurve(BonusSkillsCurveRow, TEXT("UPlayerProgressionManager::CalculateSecondarySkillValue"), false);
	if (!Curve)
	{
		return 0.f;
	}
	// The level must match a key of the curve; nothing is interpolated. With keys at 1 and 3,
	// level 2 gives 0, not a value between them.
	const FKeyHandle Key = Curve->FindKey(float(SkillLvl), 1.e-4f);
	return Curve->IsKeyHandleValid(Key) ? Curve->GetKeyValue(Key) : 0.f;
}

// ---- Approval ----

void UPlayerProgressionManager::AddApprovalRatingPoints(const FString& NPC, int32 Points)
{
	using namespace PlayerProgressionManagerPrivate;

	UArticyGlobalVariables* Globals = UArticyGlobalVariables::GetDefault(this);
	if (!Globals)
	{
		return;
	}

	// The story names approval after the localization table's character, which may differ from
	// the name the caller knows the character by.
	FString Name = NPC;
	const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTableStore* Store = State ? State->DataTableStore.Get() : nullptr;
	// The name is resolved in two steps: the mapping row whose CharacterName matches NPC gives
	// UniqueId, and the approval row with that AssociatedCharacterID gives the name used by the
	// story. If either step finds nothing, NPC itself stays the name.
	if (Store && Store->ArticyCharacterMappings)
	{
		static const TCHAR* const Context = TEXT("UPlayerProgressionManager::AddApprovalRatingPoints");
		TArray<FArticyCharacterMappingsRow*> Characters;
		Store->ArticyCharacterMappings->GetAllRows(Context, Characters);
		FArticyCharacterMappingsRow* const* Character = Characters.FindByPredicate([&NPC](const FArticyCharacterMappingsRow* Row)
		{
			return Row && Row->CharacterName.ToString().Equals(NPC, ESearchCase::IgnoreCase);
		});
		if (Character && Store->ArticyApprovalLocalization)
		{
			const int32 Id = (*Character)->UniqueId;
			TArray<FArticyApprovalLocalizationRow*> Approvals;
			Store->ArticyApprovalLocalization->GetAllRows(Context, Approvals);
			FArticyApprovalLocalizationRow* const* Approval = Approvals.FindByPredicate([Id](const FArticyApprovalLocalizationRow* Row)
			{
				return Row && Row->AssociatedCharacterID == Id;
			});
			if (Approval)
			{
				Name = (*Approval)->CharacterName.ToString();
			}
		}
	}

	const FArticyGvName Variable(FName(TEXT("Approval")), FName(*Name));
	bool bSucceeded = false;
	const int32 Current = Globals->GetIntVariable(Variable, bSucceeded);
	// A name without an integer variable in the Approval namespace ends here, so nothing is
	// written and the UI is not told.
	if (!bSucceeded)
	{
		return;
	}
	// The fraction is cut toward zero: a multiplier of 1.5 turns 5 points into 7 and -5 points
	// into -7.
	const int32 Added = ClampToInt32(double(GetBonusApprovalMultiplier(this) * float(Points)));
	Globals->SetIntVariable(Variable, ClampToInt32(double(Current) + double(Added)));

	const AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this);
	if (AUIManager* UIManager = GameMode ? GameMode->GetUIManager() : nullptr)
	{
		UIManager->OnApprovalRatingPointsAdded(Name, Points);
	}
}

int32 UPlayerProgressionManager::GetApprovalRatingPoints(const FString& NPC) const
{
	const UArticyGlobalVariables* Globals = UArticyGlobalVariables::GetDefault(this);
	if (!Globals)
	{
		return 0;
	}
	bool bSucceeded = false;
	// NPC is used as the variable name as it stands; the character tables are not consulted here.
	return Globals->GetIntVariable(FArticyGvName(FName(TEXT("Approval")), FName(*NPC)), bSucceeded);
}

// Static, so it reads the first player's pawn rather than PlayerCharacter. Any missing link gives
// 1, which leaves points unscaled.
float UPlayerProgressionManager::GetBonusApprovalMultiplier(const UObject* WorldContextObject)
{
	const IAbilitySystemInterface* Pawn = Cast<IAbilitySystemInterface>(UGameplayStatics::GetPlayerPawn(WorldContextObject, 0));
	const UMyAbilitySystemComponent* Abilities = Pawn ? Cast<UMyAbilitySystemComponent>(Pawn->GetAbilitySystemComponent()) : nullptr;
	const UAttributeSetBase* Set = Abilities ? Abilities->GetAttributeSetBase() : nullptr;
	return Set ? Set->GetApprovalMultiplier() : 1.f;
}

// ---- The signature pistol ----

void UPlayerProgressionManager::AddWeaponUpgrade(EWeaponUpgrade WeaponUpgrade)
{
	// The set holds a perk once however often it is added. This only records it; RestoreFromSave
	// is where recorded perks are handed to the weapon's upgrade component.
	TovikWeaponUpgrades.Add(WeaponUpgrade);
}

void UPlayerProgressionManager::RemoveWeaponUpgrade(EWeaponUpgrade WeaponUpgrade)
{
	TovikWeaponUpgrades.Remove(WeaponUpgrade);
}

bool UPlayerProgressionManager::IsWeaponUpgradeActive(EWeaponUpgrade WeaponUpgrade) const
{
	return TovikWeaponUpgrades.Contains(WeaponUpgrade);
}

// ---- Skin ----

void UPlayerProgressionManager::ChangePlayerSkinStoryProgression(int32 NewPlayerSkinStoryProgression)
{
	// Stored before the broadcast because UPlayerSkinComponent reads this field again while
	// handling it.
	PlayerSkinStoryProgression = NewPlayerSkinStoryProgression;
	OnPlayerSkinProgressionChanged.Broadcast();
}

// ---- Handlers ----

void UPlayerProgressionManager::OnObjectiveCompleted(AObjective* Objective)
{
	if (!Objective)
	{
		return;
	}
	const FObjectiveData& Data = Objective->ObjectiveData;
	if (Data.bAddExperienceAfterQuestCompletion)
	{
		AddExpPoints(Data.ExpPoints, EExpType::Default, false);
	}
	// Granted whether or not the objective gives experience, and on top of any points earned by
	// levelling up.
	FreeSkillPoints += Data.SkillPoints;
}

void UPlayerProgressionManager::AttributeChanged(const FOnAttributeChangeData& Data)
{
	// Sent before the early returns below, so listeners also hear of attributes that have no row
	// in the skill tree.
	OnAttributeChange.Broadcast(Data.Attribute, Data.OldValue, Data.NewValue);

	const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTable* SkillTree = State && State->DataTableStore ? State->DataTableStore->SkillTree.Get() : nullptr;
	if (!SkillTree)
	{
		return;
	}
	// Rows are looked up by attribute name; a change to any other attribute stops at the check
	// below.
	const FSkillsBranch* Branch = SkillTree->FindRow<FSkillsBranch>(FName(*Data.Attribute.GetName()), TEXT("UPlayerProgressionManager::AttributeChanged"), false);
	const AFPPCharacter* Player = PlayerCharacter.Get();
	const UMyAbilitySystemComponent* Abilities = Player ? Player->AbilitySystemComponent.Get() : nullptr;
	if (!Branch || !Abilities)
	{
		return;
	}
	const float Level = Abilities->GetNumericAttribute(Branch->AttributeReference);
	const UAttributeSetBase* Set = Abilities->GetAttributeSetBase();
	const float Bonus = Set ? Set->GetSkillBonusSpeechExp() : 0.f;
	if (UArticyGlobalVariables* Globals = UArticyGlobalVariables::GetDefault(this))
	{
		// The story sees whole levels, rounded up: level 3 with a bonus of 0.25 gives 3.75 and is
		// stored as 4.
		Globals->SetIntVariable(FArticyGvName(FName(*Branch->ArticySkillName)), FMath::CeilToInt((1.f + Bonus) * Level));
	}
}

void UPlayerProgressionManager::OnSaving(ESavingStatus SavingStatus, ESaveType /*SaveType*/)
{
	const AFPPCharacter* Player = PlayerCharacter.Get();
	// Only the start of a save refreshes the caches. Without a player character the earlier
	// contents stay, story variables included.
	if (SavingStatus != ESavingStatus::STARTED || !Player)
	{
		return;
	}

	// Entries are appended below, so a second save would hold duplicates without this.
	AttributeCache.Empty();
	if (const UAbilitySystemComponent* Abilities = Player->AbilitySystemComponent)
	{
		for (const UAttributeSet* Set : Abilities->GetSpawnedAttributes())
		{
			if (!Set)
			{
				continue;
			}
			TArray<FGameplayAttribute> Attributes;
			UAttributeSet::GetAttributesFromSetClass(Set->GetClass(), Attributes);
			for (const FGameplayAttribute& Attribute : Attributes)
			{
				const FProperty* Property = Attribute.GetUProperty();
				if (Property && Property->HasAnyPropertyFlags(CPF_SaveGame))
				{
					// The base value leaves out what active gameplay effects add. Saving the
					// current value instead would bake those effects in, and they would count
					// twice once applied again after a load.
					AttributeCache.Add({Set->GetClass()->GetName(), Attribute.GetName(), Abilities->GetNumericAttributeBase(Attribute)});
				}
			}
		}
	}

	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	if (Backpack && !Backpack->SlotAliases.IsEmpty())
	{
		// Only the weapon in the first slot saves its upgrades; the emptiness check above makes
		// index 0 valid.
		if (UWeaponUpgradeComponent* Upgrades = PlayerProgressionManagerPrivate::GetUpgradeComponent(Backpack->SlotAliases[0]))
		{
			Upgrades->SaveActiveUpgrades();
		}
	}

	CacheStoryVariables();
}

void UPlayerProgressionManager::OnAfterLoad()
{
	// RestoreFromSave uses the character without testing it, so this check is its precondition.
	// Story variables need no character.
	if (PlayerCharacter.IsValid())
	{
		RestoreFromSave();
	}
	// Must come last: restoring attributes can trigger AttributeChanged, which writes skill levels
	// into story variables, and the saved values have to overwrite those.
	RestoreStoryVariables();
}

void UPlayerProgressionManager::RestoreFromSave()
{
	using namespace PlayerProgressionManagerPrivate;

	AFPPCharacter* Player = PlayerCharacter.Get();
	if (UMyAbilitySystemComponent* Abilities = Player->AbilitySystemComponent)
	{
		for (const FGameplayAttributeDataCache& Entry : AttributeCache)
		{
			for (const UAttributeSet* Set : Abilities->GetSpawnedAttributes())
			{
				// Entries are matched by set class name and attribute name, ignoring case, so a
				// saved attribute that no longer exists is passed over.
				if (!Set || !Set->GetClass()->GetName().Equals(Entry.AttributeSetName, ESearchCase::IgnoreCase))
				{
					continue;
				}
				TArray<FGameplayAttribute> Attributes;
				UAttributeSet::GetAttributesFromSetClass(Set->GetClass(), Attributes);
				const FGameplayAttribute* Found = Attributes.FindByPredicate([&Entry](const FGameplayAttribute& Attribute)
				{
					return Attribute.GetName().Equals(Entry.AttributeName, ESearchCase::IgnoreCase);
				});
				if (Found)
				{
					Abilities->SetNumericAttributeBase(*Found, Entry.AttributeValue);
					// Leaves the loop over sets: an entry is written to the first set that
					// matches.
					break;
				}
			}
		}
		Abilities->ActivateMissingInitialEffects();
	}

	// A value of 0 or less means there is no health to restore. A saved 120 against a maximum of
	// 100 gives 100, and the reset to -1 keeps a second restore from applying it again.
	if (SavedHealth > 0.f && Player->HealthComponent)
	{
		Player->HealthComponent->Health = FMath::Min(SavedHealth, Player->HealthComponent->MaxHealth);
		SavedHealth = -1.f;
	}

	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	if (Backpack)
	{
		for (const FBackpackSlot& Slot : Backpack->SlotAliases)
		{
			UWeaponUpgradeComponent* Upgrades = GetUpgradeComponent(Slot);
			if (!Upgrades)
			{
				continue;
			}
			// A weapon not in hand takes its perks back when it is next equipped.
			if (Slot.Item != Backpack->GetCurrentWeapon() && Player->WeaponComponent)
			{
				Player->WeaponComponent->OnFPPWeaponEquipStateChanged.AddUniqueDynamic(Upgrades, &UWeaponUpgradeComponent::ActivatePerksAfterLoad);
			}

			const TArray<EWeaponUpgrade>& Allowed = ActiveWeaponBoardUpgradeData.ActivePerks;
			// Drops recorded perks that the active board does not allow. It has to run before the
			// shooting mode and perk steps, which both read this set; the iterator's own removal
			// keeps the walk valid while elements go.
			for (auto It = TovikWeaponUpgrades.CreateIterator(); It; ++It)
			{
				if (!Allowed.Contains(*It))
				{
					It.RemoveCurrent();
				}
			}

			if (State && State->bHasPerkAlreadySwitchedShootingMode)
			{
				const EShootingType Mode = EShootingType(uint8(TovikSavedShootingType));
				// Each flag restricts its own mode only: a saved manual mode needs SingleShotMode,
				// a saved automatic mode needs FullAutoMode, and any other mode passes both tests.
				const bool bManualAllowed = Mode != EShootingType::VE_Manual || TovikWeaponUpgrades.Contains(EWeaponUpgrade::SingleShotMode);
				const bool bAutomaticAllowed = Mode != EShootingType::VE_Automatic || TovikWeaponUpgrades.Contains(EWeaponUpgrade::FullAutoMode);
				if (bManualAllowed && bAutomaticAllowed)
				{
					Upgrades->ApplyShootingMode(uint8(Mode));
				}
			}

			// A copy is walked, so the loop stays valid should an upgrade call change the set.
			const TArray<EWeaponUpgrade> Active = TovikWeaponUpgrades.Array();
			for (const EWeaponUpgrade Upgrade : Active)
			{
				// The mode change above may have brought it back already; twice would compound it.
				if (!Upgrades->IsUpgradeActive(Upgrade))
				{
					Upgrades->WeaponUpgrade(Upgrade, true);
				}
			}
		}
	}

	// Attributes, health and weapon perks are in place by now, but OnAfterLoad restores the story
	// variables only after this returns, so listeners should not rely on them yet.
	OnPlayerProgressionLoaded.Broadcast();
}

// ---- New game and new game plus ----

void UPlayerProgressionManager::AddNewGamePlusItems()
{
	for (const FName& Board : NewGamePlusPCBBoards)
	{
		// Adding an existing key replaces its value, so a board already unlocked starts again with
		// no chips assigned.
		WeaponBoards.Add(Board, FMappedChipsData());
	}

	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	UWorld* World = GetWorld();
	UClass* ChipClass = ChipActorClass.Get();
	// Boards are granted above this check, so a missing chip class costs only the chips.
	if (!World || !ChipClass)
	{
		return;
	}
	FActorSpawnParameters Params;
	// The chips are all spawned without a location, so they share one spot; a collision test there
	// could refuse some of them.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	for (int32 Count = 0; Count < NGPChipsAmount; ++Count)
	{
		// The typed null selects the overload that takes a location and a rotation; a bare nullptr
		// would also fit the one taking a transform.
		AChipItem* Chip = Cast<AChipItem>(World->SpawnActor(ChipClass, static_cast<const FVector*>(nullptr), nullptr, Params));
		// A failed spawn is not retried, so the player may receive fewer than NGPChipsAmount
		// chips.
		if (!Chip)
		{
			continue;
		}
		Chip->RandomizeChip(3, 0);
		Chip->SetChipBoost(30);
		if (Backpack)
		{
			Backpack->AddItemsToBackpack(Chip, 1, false);
		}
	}
}

void UPlayerProgressionManager::ResetSkillLevelsForNewGamePlus()
{
	using namespace PlayerProgressionManagerPrivate;

	// Every level attribute refunds its points, explosives included: leaving one out would lose
	// the points spent on it for the whole new-game-plus run.
	int32 Refunded = 0;
	for (FGameplayAttributeDataCache& Entry : AttributeCache)
	{
		for (const TCHAR* Level : RefundedSkillLevels)
		{
			if (Entry.AttributeName == Level)
			{
				// One point is returned per cached level: levels 3 and 2 with 1 point already free
				// end as 6 free points. Zeroing the entry means a second call refunds nothing more
				// and a later restore does not bring the level back.
				Refunded = ClampToInt32(double(Refunded) + double(Entry.AttributeValue));
				Entry.AttributeValue = 0.f;
				break;
			}
		}
	}
	FreeSkillPoints = ClampToInt32(double(FreeSkillPoints) + double(Refunded));

	const AFPPCharacter* Player = PlayerCharacter.Get();
	if (UMyAbilitySystemComponent* Abilities = Player ? Player->AbilitySystemComponent.Get() : nullptr)
	{
		// The loop changed only cached values, so the live attributes are dealt with by this
		// separate call.
		Abilities->ApplyDefaultAttributes();
	}
}

void UPlayerProgressionManager::ClearAbilities()
{
	// What gets cleared here is story state; no gameplay ability is touched. The cache goes first,
	// even when no story subsystem is found, because RestoreStoryVariables would otherwise write
	// the old values back.
	ArticyNamespacesCache.Empty();
	UArticyDatabaseSubsystem* Story = UArticyDatabaseSubsystem::FindForContext(this);
	if (!Story)
	{
		return;
	}
	UArticyGlobalVariables::UnloadGlobalVariables(this);
	UArticyGlobalVariables::GetDefault(this);
	if (UArticyDatabase* Database = Story->GetDatabase())
	{
		Database->UnloadDatabase();
	}
}

// ---- Story variables ----

void UPlayerProgressionManager::SplitStoryVariableName(const FString& FullName, FString& OutNamespace, FString& OutVariable)
{
	// Splits at the first dot: "Quest.Door.Open" gives "Quest" and "Door.Open". Without a dot the
	// namespace is emptied, since a reused output string may still hold an earlier one.
	if (!FullName.Split(TEXT("."), &OutNamespace, &OutVariable, ESearchCase::CaseSensitive, ESearchDir::FromStart))
	{
		OutNamespace.Reset();
		OutVariable = FullName;
	}
}

void UPlayerProgressionManager::CacheStoryVariables()
{
	ArticyNamespacesCache.Empty();
	const UArticyGlobalVariables* Globals = UArticyGlobalVariables::GetDefault(this);
	if (!Globals)
	{
		return;
	}
	for (const UArticyBaseVariableSet* Set : Globals->GetVariableSets())
	{
		// The first variable supplies the namespace for the whole set, so a set that is empty or
		// starts with null is skipped entirely.
		if (!IsValid(Set) || Set->GetVariables().IsEmpty() || !Set->GetVariables()[0])
		{
			continue;
		}
		FString Namespace;
		FString Name;
		SplitStoryVariableName(Set->GetVariables()[0]->GVName.ToString(), Namespace, Name);
		// The reference stays valid for this pass because the array grows again only when the next
		// set is reached.
		FArticyNameSpaceSet& Cached = ArticyNamespacesCache.AddDefaulted_GetRef();
		Cached.NamespaceName = FName(*Namespace);
		for (const UArticyVariable* Variable : Set->GetVariables())
		{
			if (!Variable)
			{
				continue;
			}
			// Namespace serves as scratch space from here on; the set's own name is already stored
			// in Cached.
			SplitStoryVariableName(Variable->GVName.ToString(), Namespace, Name);
			const FName Key(*Name);
			// Values are sorted into one map per type, so the restore can pick the matching
			// setter. A variable of any other type is not cached.
			if (const UArticyBool* Bool = Cast<UArticyBool>(Variable))
			{
				Cached.BooleanVariables.Add(Key, Bool->Get());
			}
			else if (const UArticyInt* Int = Cast<UArticyInt>(Variable))
			{
				Cached.IntegerVariables.Add(Key, Int->Get());
			}
			else if (const UArticyString* String = Cast<UArticyString>(Variable))
			{
				Cached.StringVariables.Add(Key, String->Get());
			}
		}
	}
}

void UPlayerProgressionManager::RestoreStoryVariables()
{
	UArticyGlobalVariables* Globals = UArticyGlobalVariables::GetDefault(this);
	if (!Globals)
	{
		return;
	}
	// Writes by full name, namespace plus variable. Variables absent from the cache keep their
	// present value, and an empty cache changes nothing.
	for (const FArticyNameSpaceSet& Cached : ArticyNamespacesCache)
	{
		for (const TPair<FName, bool>& Entry : Cached.BooleanVariables)
		{
			Globals->SetBoolVariable(FArticyGvName(Cached.NamespaceName, Entry.Key), Entry.Value);
		}
		for (const TPair<FName, int32>& Entry : Cached.IntegerVariables)
		{
			Globals->SetIntVariable(FArticyGvName(Cached.NamespaceName, Entry.Key), Entry.Value);
		}
		for (const TPair<FName, FString>& Entry : Cached.StringVariables)
		{
			Globals->SetStringVariable(FArticyGvName(Cached.NamespaceName, Entry.Key), Entry.Value);
		}
	}
}
