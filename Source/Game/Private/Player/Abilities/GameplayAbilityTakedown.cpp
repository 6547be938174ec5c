/*
 * Runs a takedown from detection to kill. The detection task reports through
 * OnTakedownDetectionChanged, which sets the flag that CanActivateAbility tests. ActivateAbility
 * takes sequence and target from the task, prepares the enemy, plays the sequence and stops
 * detection. From there the cutscene trigger's events drive the ability: the start event switches
 * cutscene mode on, the finish event kills the target, switches the mode off and ends the ability.
 * EndAbility then starts detection afresh.
 */
#include "Player/Abilities/GameplayAbilityTakedown.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/ShapeComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "GameFramework/Character.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "LevelFlow/Cutscenes/CutsceneTrigger.h"
#include "LevelFlow/Cutscenes/DynamicLevelSequenceComponent.h"
#include "Online/GameAchievements.h"
#include "Online/GameStatistics.h"
#include "Player/Abilities/GameplayTask_TakedownDetection.h"
#include "Player/FPPHealthComponent.h"
#include "Player/LightweightPostProcess.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Weapon.h"

const TCHAR* UGameplayAbilityTakedown::TakedownAchievementId = TEXT("Ostrelle");

namespace TakedownPrivate
{
// The release reason a takedown gives the thrower.
constexpr uint8 ReleasedByTakedown = 3;
}

UGameplayAbilityTakedown::UGameplayAbilityTakedown(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UGameplayAbilityTakedown::CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayTagContainer* SourceTags, const FGameplayTagContainer* TargetTags, FGameplayTagContainer* OptionalRelevantTags) const
{
	// The flag is cleared on activation, so another takedown needs a new report from the detection
	// task.
	if (!bTakedownDetected)
	{
		return false;
	}
	// A missing health component does not block the takedown; only one that reports the player
	// dead does.
	if (const UFPPHealthComponent* Health = PlayerHealthComponent.Get(); Health && !Health->IsAlive())
	{
		return false;
	}
	return Super::CanActivateAbility(Handle, ActorInfo, SourceTags, TargetTags, OptionalRelevantTags);
}

void UGameplayAbilityTakedown::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	SetDetectionActive(true);
	AActor* Owner = ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr;
	GameAchievements = UGlobalFunctionLibrary::GetGameAchievements(Owner ? static_cast<UObject*>(Owner) : this);
	// Without an owner, detection still runs and the achievements are still looked up with the
	// ability as context. The player's pieces stay unset, and the code that uses them checks for
	// null.
	if (!Owner)
	{
		return;
	}
	PlayerController = Owner->GetInstigatorController<AMyPlayerController>();
	PlayerWeaponComponent = Owner->FindComponentByClass<UFPPWeaponComponent>();
	PlayerHealthComponent = Owner->FindComponentByClass<UFPPHealthComponent>();
}

// DetectionTask doubles as the on/off state: set means detection runs, null means it is off.
// Repeating a request for the current state therefore changes nothing, and no second task is
// created beside a running one.
void UGameplayAbilityTakedown::SetDetectionActive(bool bActive)
{
	if (bActive)
	{
		if (DetectionTask)
		{
			return;
		}
		DetectionTask = UGameplayTask::NewTask<UGameplayTask_TakedownDetection>(*this);
		if (!DetectionTask)
		{
			return;
		}
		// The callback and the immunity tag must be in place before ReadyForActivation, which may
		// start the task at once; a detection reported there would otherwise be missed or ignore
		// the tag.
		DetectionTask->OnTakedownDetectionChanged.AddDynamic(this, &UGameplayAbilityTakedown::OnTakedownDetectionChanged);
		DetectionTask->ImmunityTag = TakedownImmunityTag;
		DetectionTask->ReadyForActivation();
		return;
	}
	if (DetectionTask)
	{
		// Unbound before EndTask, so a task that is ending cannot change the flag or the prompt
		// any more.
		DetectionTask->OnTakedownDetectionChanged.RemoveDynamic(this, &UGameplayAbilityTakedown::OnTakedownDetectionChanged);
		DetectionTask->EndTask();
		DetectionTask = nullptr;
	}
}

void UGameplayAbilityTakedown::OnTakedownDetectionChanged(bool bDetected)
{
	bTakedownDetected = bDetected;
	ShowTakedownPrompt(bDetected);
}

void UGameplayAbilityTakedown::ShowTakedownPrompt(bool bShow) const
{
	// The two HUD objects are looked up independently, so either may be missing without keeping
	// the other from being told.
	if (UFPPHudWidget* PlayerHUD = UGlobalFunctionLibrary::GetHUDFPP(this))
	{
		PlayerHUD->ShowTakedownPossibility(bShow);
	}
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->OnTakedownPossibilityShown(bShow);
	}
}

void UGameplayAbilityTakedown::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);

	// Both results must be read before SetDetectionActive(false) below drops the task. They stay
	// stored because the cutscene callbacks need them long after the task is gone.
	TakedownSequence = DetectionTask ? DetectionTask->GetFirstUsableSequence() : nullptr;
	TakedownTarget = DetectionTask ? DetectionTask->GetDetectedTarget() : nullptr;
	const bool bCanTakeDown = TakedownSequence && TakedownTarget;
	if (bCanTakeDown)
	{
		AActor* Target = TakedownTarget;
		AActor* Place = TakedownSequence->GetOwner();

		if (UAIThrowingMechanicReceiverComponent* Receiver = Target->FindComponentByClass<UAIThrowingMechanicReceiverComponent>())
		{
			if (UFPPThrowerComponent* Thrower = Cast<UFPPThrowerComponent>(Receiver->Holder.Get()))
			{
				// Set before the release, so the receiver already carries the mark while
				// ReleaseHeldObject runs.
				Receiver->bReleasedByTakedown = true;
				Thrower->ReleaseHeldObject(TakedownPrivate::ReleasedByTakedown);
			}
		}
		if (ABaseAIController* AI = Target->GetInstigatorController<ABaseAIController>())
		{
			AI->Deactivate(EDeactivationReason::NotSpecified);
		}
		TArray<UPrimitiveComponent*> Primitives;
		Target->GetComponents<UPrimitiveComponent>(Primitives);
		for (UPrimitiveComponent* Primitive : Primitives)
		{
			if (Primitive && Primitive->ComponentHasTag(PrimitiveToDetachTag))
			{
				Primitive->DetachFromComponent(FDetachmentTransformRules::KeepRelativeTransform);
				Primitive->SetSimulatePhysics(true);
			}
		}
		AActor* Avatar = ActorInfo ? ActorInfo->AvatarActor.Get() : nullptr;
		// The running dialogue is the game mode's.
		if (UDialoguePlayerComponent* Dialogue = UGlobalFunctionLibrary::GetDialoguePlayerComponent(Avatar); Dialogue && Dialogue->IsPlaying())
		{
			Dialogue->Stop();
			Dialogue->TryHideRadioMessage();
		}
		if (AWeapon* Weapon = PlayerWeaponComponent ? PlayerWeaponComponent->GetCurrentWeapon() : nullptr)
		{
			Weapon->SetActorHiddenInGame(true);
		}
		// Bound before PlayDynamicLevelSequence below, so a start event raised during that call
		// still reaches the ability.
		if (UCutsceneTrigger* Trigger = Place ? Place->FindComponentByClass<UCutsceneTrigger>() : nullptr)
		{
			// Unique: a place used for a second takedown is already bound.
			Trigger->OnCutsceneStarted.AddUniqueDynamic(this, &UGameplayAbilityTakedown::OnTakedownCutsceneStarted);
			Trigger->OnCutsceneFinished.AddUniqueDynamic(this, &UGameplayAbilityTakedown::OnTakedownCutsceneFinished);
		}
		if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
		{
			Statistics->SendTakedownUsedEvent();
		}
		FDynamicSequenceConfig Config;
		Config.DynamicBindings.Add({BindingTag_Enemy, Target});
		Config.DynamicBindings.Add({BindingTag_Destructible, Place});
		Config.CameraBindingTags = BindingTag_Cameras;
		TakedownSequence->PlayDynamicLevelSequence(Config);
	}

	// Done whether or not the takedown can proceed, and before CancelAbility. Cancelling leads to
	// EndAbility, which turns detection on again; if the old task were still stored then, that
	// request would do nothing and this call would afterwards leave detection off.
	SetDetectionActive(false);
	// The unbound task can no longer report the enemy as lost, so the flag and the prompt are
	// reset by hand.
	bTakedownDetected = false;
	ShowTakedownPrompt(false);

	if (!bCanTakeDown)
	{
		// Ending as cancelled keeps a takedown that lacks a sequence or a target from counting as
		// an achievement.
		CancelAbility(Handle, ActorInfo, ActivationInfo, false);
	}
}

void UGameplayAbilityTakedown::OnTakedownCutsceneStarted()
{
	// The place's later cutscenes are no takedowns of this ability.
	if (!IsActive() || !TakedownSequence)
	{
		return;
	}
	// The pawns are recorded once, at the start, so the same ones are shown again at the end even
	// if others have entered or left the trigger. The list must be filled before SetCutsceneMode,
	// which walks it.
	HiddenPawns.Reset();
	for (APawn* Pawn : TakedownSequence->GetPawnsInsideTrigger())
	{
		HiddenPawns.Add(Pawn);
	}
	SetCutsceneMode(true);
}

void UGameplayAbilityTakedown::OnTakedownCutsceneFinished()
{
	// The binding to the trigger outlives the takedown, so this can be called while the ability is
	// idle; without the check a later cutscene would kill the stored target again.
	if (!IsActive())
	{
		return;
	}
	if (UAiHealthComponent* Health = TakedownTarget ? TakedownTarget->FindComponentByClass<UAiHealthComponent>() : nullptr)
	{
		// Both switches are set before ForceDeath so that they already apply when the death is
		// handled.
		Health->bActivateRagdollOnForceDeath = false;
		Health->bSkipDeathStrategy = true;
		Health->ForceDeath(FVector::ZeroVector, NAME_None);
	}
	// The player is restored before EndAbility, so the detection it restarts begins with the
	// player back at the old location and the target already killed.
	SetCutsceneMode(false);
	EndAbility(CurrentSpecHandle, CurrentActorInfo, CurrentActivationInfo, true, false);
}

// Calls come in pairs, on and then off. Turning it on saves the player's location and health
// switches before changing them; a second call with true in between would overwrite the saved
// values with the cutscene's own.
void UGameplayAbilityTakedown::SetCutsceneMode(bool bOn)
{
	if (AActor* Place = TakedownSequence ? TakedownSequence->GetOwner() : nullptr)
	{
		TArray<UDynamicLevelSequenceComponent*> Sequences;
		Place->GetComponents<UDynamicLevelSequenceComponent>(Sequences);
		// The place may hold several sequence components, and the flag is set on each one's
		// trigger, not just on that of the sequence being played.
		for (UDynamicLevelSequenceComponent* Sequence : Sequences)
		{
			if (UShapeComponent* Trigger = Sequence ? Sequence->GetTriggerComponent() : nullptr)
			{
				Trigger->bDynamicObstacle = bOn;
			}
		}
	}

	for (APawn* Pawn : HiddenPawns)
	{
		// A recorded pawn may have been destroyed during the cutscene, and the target has to stay
		// visible because it plays in the sequence.
		if (!IsValid(Pawn) || Pawn == TakedownTarget)
		{
			continue;
		}
		Pawn->SetActorHiddenInGame(bOn);
		// The weapon is an actor of its own, so hiding the pawn does not hide it.
		if (const UWeaponComponent* Weapons = Pawn->FindComponentByClass<UWeaponComponent>())
		{
			if (AWeapon* Weapon = Weapons->GetCurrentWeapon())
			{
				Weapon->SetActorHiddenInGame(bOn);
			}
		}
	}

	if (!PlayerController)
	{
		// Given before the player was possessed (the game grants at spawn): take the controller now.
		const AActor* Owner = GetOwningActorFromActorInfo();
		PlayerController = Owner ? Owner->GetInstigatorController<AMyPlayerController>() : nullptr;
	}
	if (ACharacter* Player = PlayerController ? Cast<ACharacter>(PlayerController->GetPawn()) : nullptr)
	{
		Player->SetActorHiddenInGame(bOn);
		if (bOn)
		{
			// Saved before any move and even when no bone name is set, because switching off moves
			// the player back here in either case.
			SavedPlayerLocation = Player->GetActorLocation();
			if (!PlayerBoneNameTarget.IsNone())
			{
				const AActor* Stand = TakedownSequence ? TakedownSequence->GetBoundActor(BindingTag_Player) : nullptr;
				if (const USkeletalMeshComponent* Mesh = Stand ? Stand->FindComponentByClass<USkeletalMeshComponent>() : nullptr)
				{
					// DoesSocketExist and GetSocketLocation accept bone names as well as sockets.
					// If the mesh has no such name, the mesh component's own location is used.
					const FVector Location = Mesh->DoesSocketExist(PlayerBoneNameTarget) ? Mesh->GetSocketLocation(PlayerBoneNameTarget) : Mesh->GetComponentLocation();
					Player->SetActorLocation(Location, false, nullptr, ETeleportType::None);
				}
			}
		}
		else
		{
			Player->SetActorLocation(SavedPlayerLocation, false, nullptr, ETeleportType::None);
		}
	}

	UFPPHealthComponent* Health = PlayerHealthComponent.Get();
	// This part comes last so that pawns, player and triggers are switched even without a health
	// component.
	if (!Health)
	{
		return;
	}
	// The order ties each effect to its saved flag: the effect at index i uses slot 2 + i, so the
	// hit effect at index 2 is kept in slot 4. Saving and restoring both rely on it, and an entry
	// may be null.
	ULightweightPostProcess* const PostProcesses[4] = {Health->GetPostProcessNearDeath(), Health->GetPostProcessDeath(),
		Health->GetPostProcessHitEffect(), Health->GetPostProcessDamageType()};
	if (bOn)
	{
		SavedHealthFlags[0] = Health->bCanHealthBeDecreased;
		SavedHealthFlags[1] = Health->bCanProcessHitEffectsWhileImmortal;
		Health->bCanHealthBeDecreased = false;
		Health->bCanProcessHitEffectsWhileImmortal = false;
		for (int32 Index = 0; Index < 4; ++Index)
		{
			// The former state is stored, not assumed, so an effect that was already disabled
			// stays disabled after the cutscene.
			SavedHealthFlags[2 + Index] = PostProcesses[Index] && PostProcesses[Index]->bIsEnabled;
			if (PostProcesses[Index])
			{
				PostProcesses[Index]->bIsEnabled = false;
			}
		}
		return;
	}
	Health->bCanHealthBeDecreased = SavedHealthFlags[0];
	Health->bCanProcessHitEffectsWhileImmortal = SavedHealthFlags[1];
	for (int32 Index = 0; Index < 4; ++Index)
	{
		if (PostProcesses[Index])
		{
			PostProcesses[Index]->bIsEnabled = SavedHealthFlags[2 + Index];
		}
	}
}

void UGameplayAbilityTakedown::EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled)
{
	// Read before the base call, which makes the ability inactive. A repeated end then stops at
	// the check below and neither restarts detection nor counts the takedown twice.
	const bool bWasActive = IsActive();
	Super::EndAbility(Handle, ActorInfo, ActivationInfo, bReplicateEndAbility, bWasCancelled);
	if (!bWasActive)
	{
		return;
	}
	SetDetectionActive(true);
	if (!bWasCancelled && GameAchievements)
	{
		GameAchievements->AddAchievementProgress(TakedownAchievementId, 1);
	}
}
