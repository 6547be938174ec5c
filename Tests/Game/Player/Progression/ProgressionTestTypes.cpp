/*
 * Supplies the story variables, framework classes and recorders that the progression tests run on.
 * The story store creates its three variable sets, and each set registers its variables with the
 * store under a full name and a starting value. The game mode's constructor picks the test
 * character and UI manager, so a world started with it spawns them by itself. The UI manager and
 * the listener turn each call into a short line of text, and the tests compare those lines as
 * whole arrays, which checks content, count and order together.
 */
#include "ProgressionTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

UProgressionTestApprovalVariables::UProgressionTestApprovalVariables()
{
	Isolde = CreateDefaultSubobject<UArticyInt>(TEXT("Isolde"));
	Bastian = CreateDefaultSubobject<UArticyInt>(TEXT("Bastian"));
}

// The full name is what code outside the set uses to find a variable, so it must match the text in
// the tests and tables: the name Bastian becomes Approval.Bastian. The variables must already
// exist, which the constructor sees to.
void UProgressionTestApprovalVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Isolde.Get(), FName(TEXT("Approval.Isolde")), Store, 0);
	RegisterVariable(Bastian.Get(), FName(TEXT("Approval.Bastian")), Store, 0);
}

UProgressionTestSkillVariables::UProgressionTestSkillVariables()
{
	Weapons = CreateDefaultSubobject<UArticyInt>(TEXT("Weapons"));
	Speech = CreateDefaultSubobject<UArticyInt>(TEXT("Speech"));
}

// The skill tree row in the tests refers to Skills.Weapons by this exact text.
void UProgressionTestSkillVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Weapons.Get(), FName(TEXT("Skills.Weapons")), Store, 0);
	RegisterVariable(Speech.Get(), FName(TEXT("Skills.Speech")), Store, 0);
}

UProgressionTestJournalVariables::UProgressionTestJournalVariables()
{
	MetBastian = CreateDefaultSubobject<UArticyBool>(TEXT("MetBastian"));
	LastClue = CreateDefaultSubobject<UArticyString>(TEXT("LastClue"));
}

void UProgressionTestJournalVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(MetBastian.Get(), FName(TEXT("Journal.MetBastian")), Store, false);
	RegisterVariable(LastClue.Get(), FName(TEXT("Journal.LastClue")), Store, FString());
}

// Each set is created first, then initialised with this store, then listed in VariableSets.
UProgressionTestGlobalVariables::UProgressionTestGlobalVariables()
{
	Approval = CreateDefaultSubobject<UProgressionTestApprovalVariables>(TEXT("Approval"));
	Skills = CreateDefaultSubobject<UProgressionTestSkillVariables>(TEXT("Skills"));
	Journal = CreateDefaultSubobject<UProgressionTestJournalVariables>(TEXT("Journal"));
	Approval->Init(this);
	VariableSets.Add(Approval);
	Skills->Init(this);
	VariableSets.Add(Skills);
	Journal->Init(this);
	VariableSets.Add(Journal);
}

AProgressionTestCharacter::AProgressionTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// An ability system component picks up the attribute sets that are subobjects of its owner
	// when it initialises, so creating the set here is enough to register it.
	AttributeSet = CreateDefaultSubobject<UAttributeSetBase>(TEXT("AttributeSet"));
}

// Keeps the points as they were passed in, so a test can tell the number shown from the number
// stored. The parent's version is not called.
void AProgressionTestUIManager::OnApprovalRatingPointsAdded(const FString& CharacterName, int32 Points)
{
	Notices.Add(FString::Printf(TEXT("%s %d"), *CharacterName, Points));
}

// The classes are set in the constructor because the engine reads them when the world starts and
// the player joins.
AProgressionTestGameMode::AProgressionTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AProgressionTestCharacter::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	UIManagerClass = AProgressionTestUIManager::StaticClass();
}

AProgressionTestPistol::AProgressionTestPistol(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Upgrades = CreateDefaultSubobject<UWeaponUpgradeComponent>(TEXT("Upgrades"));
}

UProgressionTestInitialEffect::UProgressionTestInitialEffect()
{
	// An instant effect would be applied and gone, while an infinite one stays in the target's
	// active effects until removed.
	DurationPolicy = EGameplayEffectDurationType::Infinite;
}

UProgressionTestDefaultsEffect::UProgressionTestDefaultsEffect()
{
	DurationPolicy = EGameplayEffectDurationType::Infinite;
}

// The second number is the forced flag: 50 points with the flag set reads "Exp 50 1".
void UProgressionTestListener::OnExpPointsAdded(int32 ExpPoints, bool bIsForced)
{
	Heard.Add(FString::Printf(TEXT("Exp %d %d"), ExpPoints, bIsForced ? 1 : 0));
}

void UProgressionTestListener::OnLevelUp(int32 NewExpLevel)
{
	Heard.Add(FString::Printf(TEXT("LevelUp %d"), NewExpLevel));
}

// The %g format drops trailing zeros, so a change from 99 to 3 ends in "99 -> 3". Expected texts
// must be written the same way.
void UProgressionTestListener::OnAttributeChange(FGameplayAttribute GameplayAttribute, float OldValue, float NewValue)
{
	Heard.Add(FString::Printf(TEXT("%s %g -> %g"), *GameplayAttribute.GetName(), OldValue, NewValue));
}

void UProgressionTestListener::OnLoaded()
{
	Heard.Add(TEXT("Loaded"));
}

void UProgressionTestListener::OnSkinChanged()
{
	Heard.Add(TEXT("Skin"));
}
