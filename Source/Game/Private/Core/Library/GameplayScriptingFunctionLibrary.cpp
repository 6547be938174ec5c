// The scripting library's animation, AI, cutscene and dialogue calls.

#include "Core/Library/GameplayScriptingFunctionLibrary.h"

#include "AI/AIBackupComponent.h"
#include "AI/AITalkManager.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Blueprint/UserWidget.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/ALSAnimationPreset.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Enemies/Machines/EnemyTurretWithGunnerController.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Cutscenes/CutscenePlayer.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/SpawnPointComponent.h"

namespace GameplayScriptingPrivate
{
// Every link may be missing: a null NPC gives a null mesh, and a null mesh gives a null instance,
// so callers need just one test on the result. The plain engine type is returned so that
// PlayAnimationOnCharacter can also serve characters whose instance is not the locomotion one.
UAnimInstance* GetMeshAnimInstance(const ACharacter* NPC)
{
	const USkeletalMeshComponent* Mesh = NPC ? NPC->GetMesh() : nullptr;
	return Mesh ? Mesh->GetAnimInstance() : nullptr;
}

// Cast returns null both for a null instance and for one of another class, so a null result means
// "no locomotion layer here" and callers do not learn which step failed.
UFriendlyAiAnimInstance* GetLocomotionAnimInstance(const ACharacter* NPC)
{
	return Cast<UFriendlyAiAnimInstance>(GetMeshAnimInstance(NPC));
}

// A pawn that nobody possesses and a pawn possessed by a player both come back as null, because
// the cast accepts only ABaseAIController. The forced shooting calls rely on this to skip pawns
// the AI does not drive.
ABaseAIController* GetAIController(const APawn* Pawn)
{
	return Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
}
} // namespace GameplayScriptingPrivate

// ---- AI and level actors ----

void UGameplayScriptingFunctionLibrary::AllowActorDamageAllies(const UObject* /*WorldContextObject*/, AActor* Actor, bool bAllow)
{
	// FindComponentByClass yields the first match, so on an actor with several weapon components
	// only that one gets the new setting.
	if (UWeaponComponent* Weapons = Actor ? Actor->FindComponentByClass<UWeaponComponent>() : nullptr)
	{
		Weapons->AllowDamageAllies(bAllow);
	}
}

void UGameplayScriptingFunctionLibrary::EnableCanBeDamagedByFriendly(AActor* ModifiedActor, bool bEnable)
{
	if (UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(ModifiedActor))
	{
		// The flag is written straight into the component's parameters and stays until something
		// writes it again; there is no timer or automatic undo.
		AI->AIParams.bCanBeDamagedByFriendly = bEnable;
	}
}

void UGameplayScriptingFunctionLibrary::RequestBackup(AActor* BackupCaller, bool bTriggerIconFlickering)
{
	UAIBackupComponent* Backup = BackupCaller ? BackupCaller->FindComponentByClass<UAIBackupComponent>() : nullptr;
	if (!Backup)
	{
		return;
	}
	// The call for backup goes out before the icon is looked up, so a caller without an icon still
	// gets its backup.
	Backup->RequestBackup();
	// BackupCaller cannot be null here, since Backup was found on it. Without the flag the lookup
	// is skipped and Icon stays null, which also skips the block below.
	UIconWidgetComponent* Icon = bTriggerIconFlickering ? BackupCaller->FindComponentByClass<UIconWidgetComponent>() : nullptr;
	if (Icon && !Icon->bFlickering)
	{
		Icon->SetFlickering(true);
	}
}

AActor* UGameplayScriptingFunctionLibrary::RequestSpawnedActor(const UObject* /*WorldContextObject*/, AActor* Spawner)
{
	const USpawnPointComponent* SpawnPoint = Spawner ? Spawner->FindComponentByClass<USpawnPointComponent>() : nullptr;
	// Null has two meanings for the script: the actor has no spawn point component, or the
	// component has no last spawned actor to report.
	return SpawnPoint ? SpawnPoint->GetLastSpawnedActor() : nullptr;
}

void UGameplayScriptingFunctionLibrary::RequestTalkInAITalkManager(const UObject* WorldContextObject, AActor* Actor, USoundBase* Talk,
	bool bOverrideCurrentTalk)
{
	if (UAITalkManager* TalkManager = UPawnFunctionLibrary::GetAITalkManager(WorldContextObject))
	{
		// Actor and Talk are handed over as they came, null included; only the manager itself is
		// tested here.
		TalkManager->Talk(Actor, Talk, bOverrideCurrentTalk);
	}
}

void UGameplayScriptingFunctionLibrary::ReleaseGunnerFromTurret(ACharacter* TurretReference)
{
	// The controller is cast directly to the turret class, because ReleaseGunner is called on that
	// type and the shared helper returns the more general ABaseAIController.
	if (AEnemyTurretWithGunnerController* Controller = TurretReference ? Cast<AEnemyTurretWithGunnerController>(TurretReference->GetController()) : nullptr)
	{
		Controller->ReleaseGunner();
	}
}

void UGameplayScriptingFunctionLibrary::SetForcedShootingAtLocation(APawn* Pawn, FVector Location, bool bLocalSpace, float Time,
	UWeaponComponent* WeaponComponent, EShootingType ShootingType)
{
	if (ABaseAIController* Controller = GameplayScriptingPrivate::GetAIController(Pawn))
	{
		Controller->SetFakeShootLocation(Location, bLocalSpace, Time, WeaponComponent, ShootingType);
	}
}

void UGameplayScriptingFunctionLibrary::SetForcedShootingAtTarget(APawn* Pawn, AActor* Target, float Time, UWeaponComponent* WeaponComponent,
	EShootingType ShootingType)
{
	if (ABaseAIController* Controller = GameplayScriptingPrivate::GetAIController(Pawn))
	{
		// Only the pawn's controller is checked. Target and WeaponComponent are passed on
		// untested, so a null reaches the controller.
		Controller->SetFakeShootTarget(Target, Time, WeaponComponent, ShootingType);
	}
}

void UGameplayScriptingFunctionLibrary::SetForcedShootingAtTargetPrecisely(APawn* Pawn, AActor* Target, bool bPerfectAim, int32 Shots,
	float DelayBetweenShots, UWeaponComponent* WeaponComponent)
{
	if (ABaseAIController* Controller = GameplayScriptingPrivate::GetAIController(Pawn))
	{
		Controller->SetPreciseFakeShootTarget(Target, bPerfectAim, Shots, DelayBetweenShots, WeaponComponent);
	}
}

void UGameplayScriptingFunctionLibrary::StopForcedShooting(APawn* Pawn, bool bResetLookAt)
{
	if (ABaseAIController* Controller = GameplayScriptingPrivate::GetAIController(Pawn))
	{
		Controller->StopFakeShooting(bResetLookAt);
	}
}

void UGameplayScriptingFunctionLibrary::StopForcedShootingPrecisely(APawn* Pawn, UWeaponComponent* WeaponComponent, bool bResetLookAt)
{
	if (ABaseAIController* Controller = GameplayScriptingPrivate::GetAIController(Pawn))
	{
		// The precise mode is stopped through the controller's idle look-at data and for the given
		// weapon component, whereas StopForcedShooting calls the controller's StopFakeShooting,
		// which takes no weapon.
		Controller->GetIdleLookAtData().StopPreciseShooting(WeaponComponent, bResetLookAt);
	}
}

void UGameplayScriptingFunctionLibrary::OwnerActivateWithValidate(AActor* Enemy, const bool bSpawn)
{
	UGameplayActivationComponent* Activation = Enemy ? Enemy->FindComponentByClass<UGameplayActivationComponent>() : nullptr;
	if (!Activation)
	{
		return;
	}
	// One node serves both directions, and both give Manual as the reason, so a scripted change
	// can be told from one made for another reason.
	if (bSpawn)
	{
		Activation->ActivateOwnerWithReason(EActivationReason::Manual, true);
	}
	else
	{
		Activation->DeactivateOwnerWithReason(EActivationReason::Manual, true);
	}
}

// ---- Animation ----

void UGameplayScriptingFunctionLibrary::PlayAnimationAsDynamicMontageOnALSCharacter(ACharacter* NPC, UAnimSequenceBase* AnimationToPlay,
	TSubclassOf<UALSAnimationPreset> AnimationPreset, bool bUseAnimPreset, FName SlotName, float BlendInTime, float BlendOutTime,
	float BlendOutTriggerTime, ELayeredAnimationPriority AnimationPriority)
{
	UFriendlyAiAnimInstance* AnimInstance = GameplayScriptingPrivate::GetLocomotionAnimInstance(NPC);
	if (!AnimationToPlay || !AnimInstance)
	{
		return;
	}
	UClass* PresetClass = AnimationPreset.Get();
	// Asking for a preset without giving a class is not an error: bWithPreset becomes false,
	// Preset stays null, and the animation still plays. The flag and the pointer passed below come
	// from this one test, so they agree.
	const bool bWithPreset = bUseAnimPreset && PresetClass && PresetClass->IsChildOf(UALSAnimationPreset::StaticClass());
	// This is the class default object, shared by every user of the preset class. It must be
	// treated as read-only, since a change would show up in later plays too.
	UALSAnimationPreset* Preset = bWithPreset ? PresetClass->GetDefaultObject<UALSAnimationPreset>() : nullptr;
	AnimInstance->PlayAnimationAsDynamicMontage(Preset, bWithPreset, AnimationToPlay, SlotName, BlendInTime, BlendOutTime, BlendOutTriggerTime,
		AnimationPriority, 0.f);
}

FPlayAnimOnCharacterReturnValues UGameplayScriptingFunctionLibrary::PlayAnimationOnALSCharacter(ACharacter* NPC,
	TSubclassOf<UALSAnimationPreset> AnimationPreset, UAnimSequenceBase* OverlayAnim, UAnimSequenceBase* PostOverlayAnim, UAnimSequenceBase* BaseAnim,
	float BlendInTime, float BlendOutTime, bool bLoopAnimation, float BlendOutTriggerTime, ELayeredAnimationPriority AnimationPriority,
	float AnimationStartTime)
{
	// Unlike the dynamic montage call above, a preset class is mandatory here, and without one
	// nothing plays.
	if (!NPC || !AnimationPreset)
	{
		return FPlayAnimOnCharacterReturnValues();
	}
	UALSAnimationPreset* Preset = AnimationPreset->GetDefaultObject<UALSAnimationPreset>();
	UFriendlyAiAnimInstance* AnimInstance = Cast<UFriendlyAiAnimInstance>(GameplayScriptingPrivate::GetMeshAnimInstance(NPC));
	// BaseAnim does not count towards the requirement: a call that supplies only a base animation
	// returns the empty record.
	if (!Preset || !AnimInstance || (!OverlayAnim && !PostOverlayAnim))
	{
		return FPlayAnimOnCharacterReturnValues();
	}
	return AnimInstance->PlayAnimation(Preset, OverlayAnim, PostOverlayAnim, BaseAnim, BlendInTime, BlendOutTime, bLoopAnimation, BlendOutTriggerTime,
		AnimationPriority, AnimationStartTime);
}

FPlayAnimOnCharacterReturnValues UGameplayScriptingFunctionLibrary::PlayAnimationOnCharacter(ACharacter* NPC, UAnimSequenceBase* AnimationToPlay,
	FName SlotName, TSubclassOf<UALSAnimationPreset> AnimationPreset, float BlendInTime, float BlendOutTime, ELayeredAnimationPriority AnimationPriority)
{
	UAnimInstance* AnimInstance = GameplayScriptingPrivate::GetMeshAnimInstance(NPC);
	if (!AnimationToPlay || !AnimInstance)
	{
		return FPlayAnimOnCharacterReturnValues();
	}
	// The instance's class picks the route. On the engine route below, AnimationPreset and
	// AnimationPriority have no effect.
	if (!AnimInstance->IsA<UFriendlyAiAnimInstance>())
	{
		FPlayAnimOnCharacterReturnValues Result;
		// Rate 1, one loop, start at 0. The -1 trigger time makes the engine time the blend-out to
		// finish with the montage: a 2 second animation with a BlendOutTime of 0.25 starts fading
		// at 1.75 seconds.
		Result.OverlayMontage = AnimInstance->PlaySlotAnimationAsDynamicMontage(AnimationToPlay, SlotName, BlendInTime, BlendOutTime, 1.f, 1, -1.f, 0.f);
		return Result;
	}
	// The animation goes in as the overlay, with no post-overlay or base animation and no looping.
	// SlotName is dropped on this route, and a missing preset class yields the empty record.
	return PlayAnimationOnALSCharacter(NPC, AnimationPreset, AnimationToPlay, nullptr, nullptr, BlendInTime, BlendOutTime, false, -1.f,
		AnimationPriority, 0.f);
}

void UGameplayScriptingFunctionLibrary::SetForcedShootingWithGunOffset(APawn* Pawn, FRotator GunOffset, float Time, UWeaponComponent* WeaponComponent,
	bool bWaitForLookAt, EShootingType ShootingType)
{
	if (ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
	{
		Controller->SetFakeShootWithGunOffset(GunOffset, Time, WeaponComponent, bWaitForLookAt, ShootingType);
	}
}

float UGameplayScriptingFunctionLibrary::PlayMontageOnALSCharacter(ACharacter* NPC, UAnimMontage* Montage, float InPlayRate, FName InSectionName,
	bool bShouldUseCurves, ELayeredAnimationPriority AnimationPriority)
{
	UFriendlyAiAnimInstance* AnimInstance = GameplayScriptingPrivate::GetLocomotionAnimInstance(NPC);
	// Both pointers are tested before the call, so a null montage never reaches the anim instance.
	return (Montage && AnimInstance) ? AnimInstance->PlayMontage(Montage, InPlayRate, InSectionName, bShouldUseCurves, AnimationPriority) : 0.f;
}

void UGameplayScriptingFunctionLibrary::StopAnimationOnALSCharacter(ACharacter* NPC, bool bStopInstantly, float BlendOutTime)
{
	if (UFriendlyAiAnimInstance* AnimInstance = GameplayScriptingPrivate::GetLocomotionAnimInstance(NPC))
	{
		AnimInstance->StopAnimation(bStopInstantly, BlendOutTime);
	}
}

// ---- Cutscenes and dialogue ----

void UGameplayScriptingFunctionLibrary::PlayCutscene(const UObject* WorldContextObject, TSubclassOf<UCutscenePlayer> CutscenePlayerClass,
	UMovieSceneSequencePlayer* Source, const bool bIsSkippable)
{
	UClass* WidgetClass = CutscenePlayerClass.Get();
	APlayerController* Controller = UGameplayStatics::GetPlayerController(WorldContextObject, 0);
	// All conditions are tested before the widget is created, so a refused call leaves no unused
	// widget behind.
	if (!WidgetClass || !WidgetClass->IsChildOf(UCutscenePlayer::StaticClass()) || !Controller || !Source)
	{
		return;
	}
	// A widget of another class is never shown: the cutscene could not be skipped or ended from it.
	UCutscenePlayer* Player = Cast<UCutscenePlayer>(CreateWidget<UUserWidget>(Controller, WidgetClass));
	if (!Player)
	{
		return;
	}
	// Adding the widget first means it is already built and on screen when playback starts.
	// Z-order 0 keeps it below viewport widgets that were added with a higher order.
	Player->AddToViewport(0);
	Player->PlayCutscene(Source, bIsSkippable);
}

void UGameplayScriptingFunctionLibrary::PlayDialogueSequence(const UObject* /*WorldContextObject*/, AActor* DialogueActor,
	TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence)
{
	if (UDialogueInteractiveComponent* DialogueComponent = DialogueActor ? DialogueActor->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr)
	{
		TArray<FDialogueAdditionalSpeaker> NoSpeakers;
		// Dialogue and Sequence are forwarded unchecked, so an unset class or unknown name is left
		// to the component to handle.
		DialogueComponent->PlayDialogueSequence(Dialogue, Sequence, NoSpeakers, false);
	}
}
