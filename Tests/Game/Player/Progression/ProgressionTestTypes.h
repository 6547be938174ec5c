#pragma once

// The progression tests' scene: the game's framework classes with a player character that owns
// the game's attribute set, a UI manager that records the approval notices, a small story
// vocabulary (approval, skill and journal variables), a pistol with an upgrade component, lasting
// effects whose applications can be counted, and a listener of the manager's events.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameplayAttribute.h"
#include "GameplayEffect.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"
#include "GlobalVariables/ArticyString.h"
#include "HUD/UIManager.h"
#include "LevelFlow/Objective.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Firearms/FPPRifle.h"

#include "ProgressionTestTypes.generated.h"

class UAttributeSetBase;
class UWeaponUpgradeComponent;

UCLASS()
class UProgressionTestApprovalVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UProgressionTestApprovalVariables();
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY()
	TObjectPtr<UArticyInt> Isolde;
	UPROPERTY()
	TObjectPtr<UArticyInt> Bastian;
};

UCLASS()
class UProgressionTestSkillVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UProgressionTestSkillVariables();
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY()
	TObjectPtr<UArticyInt> Weapons;
	UPROPERTY()
	TObjectPtr<UArticyInt> Speech;
};

UCLASS()
class UProgressionTestJournalVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UProgressionTestJournalVariables();
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY()
	TObjectPtr<UArticyBool> MetBastian;
	UPROPERTY()
	TObjectPtr<UArticyString> LastClue;
};

UCLASS()
class UProgressionTestGlobalVariables : public UArticyGlobalVariables
{
	GENERATED_BODY()

public:
	UProgressionTestGlobalVariables();

	UPROPERTY()
	TObjectPtr<UProgressionTestApprovalVariables> Approval;
	UPROPERTY()
	TObjectPtr<UProgressionTestSkillVariables> Skills;
	UPROPERTY()
	TObjectPtr<UProgressionTestJournalVariables> Journal;
};

// The player as its blueprint makes it: with the game's attribute set.
UCLASS()
class AProgressionTestCharacter : public AFPPCharacter
{
	GENERATED_BODY()

public:
	AProgressionTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAttributeSetBase> AttributeSet;
};

UCLASS()
class AProgressionTestUIManager : public AUIManager
{
	GENERATED_BODY()

public:
	void OnApprovalRatingPointsAdded(const FString& CharacterName, int32 Points) override;

	// "Name Points" per notice.
	TArray<FString> Notices;
};

UCLASS()
class AProgressionTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AProgressionTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The signature pistol: a player rifle with its upgrade component.
UCLASS()
class AProgressionTestPistol : public AFPPRifle
{
	GENERATED_BODY()

public:
	AProgressionTestPistol(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWeaponUpgradeComponent> Upgrades;
};

// Effects that stay on their target, so each application can be counted.
UCLASS()
class UProgressionTestInitialEffect : public UGameplayEffect
{
	GENERATED_BODY()

public:
	UProgressionTestInitialEffect();
};

UCLASS()
class UProgressionTestDefaultsEffect : public UGameplayEffect
{
	GENERATED_BODY()

public:
	UProgressionTestDefaultsEffect();
};

// Writes what the manager's events said, in order.
UCLASS()
class UProgressionTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnExpPointsAdded(int32 ExpPoints, bool bIsForced);
	UFUNCTION()
	void OnLevelUp(int32 NewExpLevel);
	UFUNCTION()
	void OnAttributeChange(FGameplayAttribute GameplayAttribute, float OldValue, float NewValue);
	UFUNCTION()
	void OnLoaded();
	UFUNCTION()
	void OnSkinChanged();

	TArray<FString> Heard;
};

// An objective whose completion grants its row's rewards.
UCLASS()
class AProgressionTestObjective : public AObjective
{
	GENERATED_BODY()
};
