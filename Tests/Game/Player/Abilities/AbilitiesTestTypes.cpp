/*
 * Lets the ability suites run the game's framework with a hand-made skill tree and a readable
 * record of ability events. The game mode selects the test state and player, and the state copies
 * a static table pointer into its data table store while it initialises, so the pointer has to be
 * set before the world is made. The listener turns delegate broadcasts into text lines, kept in
 * the order they arrive.
 */
#include "AbilitiesTestTypes.h"

#include "Core/DataTableStore.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/DataTable.h"
#include "HUD/FPPHudWidget.h"
#include "Player/Abilities/AsyncTaskCooldownChanged.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Weapons/FPPWeaponComponent.h"

AAbilitiesTestGameMode::AAbilitiesTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AAbilitiesTestGameState::StaticClass();
	DefaultPawnClass = AAbilitiesTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

// Returns a reference to the pointer so that a fixture can assign it. The static does not keep the
// table alive; the fixture's table is rooted where it is made.
UDataTable*& AAbilitiesTestGameState::SkillTreeForTests()
{
	static UDataTable* Table = nullptr;
	return Table;
}

void AAbilitiesTestGameState::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// A store already present after Super is kept, and only its tree is replaced.
	if (!DataTableStore)
	{
		DataTableStore = NewObject<UDataTableStore>(this);
	}
	// Read once per game state: assigning the static later does not reach a state that is already
	// set up.
	DataTableStore->SkillTree = SkillTreeForTests();
}

AAbilitiesTestPlayer::AAbilitiesTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = AAbilitiesTestPlaceholder::StaticClass();
	}
}

void UAbilitiesTestAbility::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	// INDEX_NONE is -1 and would become 255 as a uint8. Negative ids are stored as 0 instead, the
	// same value as a real input id 0.
	AbilityInputId = Spec.InputID >= 0 ? uint8(Spec.InputID) : 0;
}

void UAbilitiesTestAbility::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	// Counted before Super, so an activation that ends in there still counts.
	++Activations;
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	if (bCommitAndEnd)
	{
		// The result is kept for the test to read, and the ability ends even when the commit
		// fails. Without bCommitAndEnd this override leaves the ending to others.
		bLastCommit = CommitAbility(Handle, ActorInfo, ActivationInfo);
		EndAbility(Handle, ActorInfo, ActivationInfo, false, false);
	}
}

// Broadcasts made before this call are not logged, such as those for abilities granted while the
// player spawned. Watched holds only the last component passed in.
void UAbilitiesTestListener::Listen(UMyAbilitySystemComponent* Abilities)
{
	Watched = Abilities;
	Abilities->AbilityAddedDelegate.AddDynamic(this, &UAbilitiesTestListener::OnAbilityAdded);
	Abilities->AbilityActivatedDelegate.AddDynamic(this, &UAbilitiesTestListener::OnAbilityActivated);
	Abilities->AbilityRemovedDelegate.AddDynamic(this, &UAbilitiesTestListener::OnAbilityRemoved);
	Abilities->AbilityInputPressedDelegate.AddDynamic(this, &UAbilitiesTestListener::OnInputPressed);
	Abilities->AbilityInputReleasedDelegate.AddDynamic(this, &UAbilitiesTestListener::OnInputReleased);
}

void UAbilitiesTestListener::ListenToCooldowns(UAsyncTaskCooldownChanged* Task)
{
	Task->OnCooldownBegin.AddDynamic(this, &UAbilitiesTestListener::OnCooldownBegin);
	Task->OnCooldownEnd.AddDynamic(this, &UAbilitiesTestListener::OnCooldownEnd);
}

void UAbilitiesTestListener::OnAbilityAdded(FGameplayAbilitySpecHandle Handle)
{
	Log.Add(TEXT("Added ") + Handle.ToString());
}

void UAbilitiesTestListener::OnAbilityActivated(UGameplayAbility* Ability, bool bSuccess)
{
	// A success reads like "Activated GA_AbilitiesTest1_C 1", a failure ends in 0.
	Log.Add(FString::Printf(TEXT("Activated %s %d"), Ability ? *Ability->GetClass()->GetName() : TEXT("null"), bSuccess ? 1 : 0));
}

void UAbilitiesTestListener::OnAbilityRemoved(FGameplayAbilitySpecHandle Handle)
{
	Log.Add(TEXT("Removed ") + Handle.ToString());
}

void UAbilitiesTestListener::OnInputPressed(int32 InputId)
{
	// Looks up the state at the moment of the broadcast: "Pressed 2 active" means the ability was
	// already running by then, "Pressed 2" that it was not or that no ability has this id.
	const FGameplayAbilitySpec* Spec = Watched.IsValid() ? Watched->FindAbilitySpecFromInputID(InputId) : nullptr;
	Log.Add(FString::Printf(TEXT("Pressed %d%s"), InputId, Spec && Spec->IsActive() ? TEXT(" active") : TEXT("")));
}

void UAbilitiesTestListener::OnInputReleased(int32 InputId)
{
	Log.Add(FString::Printf(TEXT("Released %d"), InputId));
}

void UAbilitiesTestListener::OnCooldownBegin(FGameplayTag CooldownTag, float TimeRemaining, float Duration)
{
	// One decimal hides an offset of a single 1/64 s frame: 1.984 is logged as 2.0.
	Log.Add(FString::Printf(TEXT("Begin %s %.1f %.1f"), *CooldownTag.ToString(), TimeRemaining, Duration));
}

void UAbilitiesTestListener::OnCooldownEnd(FGameplayTag CooldownTag, float TimeRemaining, float Duration)
{
	Log.Add(FString::Printf(TEXT("End %s %.1f %.1f"), *CooldownTag.ToString(), TimeRemaining, Duration));
}
