/*
 * Runs the stomp as a locked sequence: ActivateAbility locks input and weapons, starts the montage
 * and event tasks, and tilts the camera. The gameplay event then applies damage and leaves two
 * pieces of work for later, a timer for the impulses and an asynchronous trace for the ground
 * effect. Both read state stored on the ability, because the foot and the victims may have moved
 * or gone by then. The ways out, whether blend-out, interruption or cancellation, meet in
 * EndAbility, which undoes the locks and forgets the tasks.
 */
#include "Player/Abilities/GameplayAbilityStomp.h"

#include "Abilities/GameplayEventData.h"
#include "Abilities/Tasks/AbilityTask_PlayMontageAndWait.h"
#include "Abilities/Tasks/AbilityTask_WaitGameplayEvent.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimationAsset.h"
#include "Camera/CameraShakeBase.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/HitEffect.h"
#include "Kismet/GameplayStatics.h"
#include "Player/Abilities/GameplayTask_ControlRotationBlend.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"
#include "Weapons/FPPWeaponsSyncComponent.h"
#include "Weapons/Damage/MyDamageType.h"

namespace GameplayAbilityStompPrivate
{
// The weapon trace channel: the ground check finds what the rifles' shots would hit.
constexpr ECollisionChannel GroundCheckChannel = ECC_GameTraceChannel3;

// Get resolves the soft pointer only if the asset is in memory, so this never triggers a load and
// an unloaded sound is skipped. The final true marks it as a UI sound, which keeps playing while
// the game is paused.
void PlayUISound(const UObject* WorldContext, const TSoftObjectPtr<USoundBase>& Sound)
{
	if (USoundBase* Loaded = Sound.Get())
	{
		UGameplayStatics::PlaySound2D(WorldContext, Loaded, 1.f, 1.f, 0.f, nullptr, nullptr, true);
	}
}
}

UGameplayAbilityStomp::UGameplayAbilityStomp(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameplayAbilityStomp::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	const AActor* Avatar = ActorInfo ? ActorInfo->AvatarActor.Get() : nullptr;
	// Without an avatar nothing is cached, and a later activation cancels itself because the
	// weapons-sync component and controller are null.
	if (!Avatar)
	{
		return;
	}
	PlayerController = UGameplayStatics::GetPlayerController(Avatar, 0);
	WeaponsSyncComponent = Avatar->FindComponentByClass<UFPPWeaponsSyncComponent>();
	// Bound once and handed by address to each ground trace, so it must be bound before the first
	// stomp event.
	GroundCheckDelegate.BindUObject(this, &UGameplayAbilityStomp::OnGroundCheckFinished);
	// With no name set the component stays null. The montage and locks still work, but
	// OnStompNotifyReceived then returns before dealing damage, since the foot position comes from
	// this mesh.
	if (!FullBodyComponentName.IsNone())
	{
		FullBodyComponent = GetComponentByNameOrClass<USkeletalMeshComponent>(Avatar, FullBodyComponentName);
	}
}

void UGameplayAbilityStomp::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	// Commit checks and pays cost and cooldown. It comes before the locks, so a refused stomp has
	// not yet disabled input or weapons.
	if (!CommitAbility(Handle, ActorInfo, ActivationInfo))
	{
		EndAbility(Handle, ActorInfo, ActivationInfo, true, true);
		return;
	}
	if (!WeaponsSyncComponent || !PlayerController)
	{
		CancelAbility(Handle, ActorInfo, ActivationInfo, false);
		return;
	}

	AActor* Avatar = GetAvatarActorFromActorInfo();
	if (Avatar)
	{
		Avatar->DisableInput(PlayerController);
	}
	// The weapons are flagged before shooting is stopped, so the flag is already in place when the
	// current fire ends.
	SetWeaponsMeleePending(true);
	WeaponsSyncComponent->StopShooting();

	UAbilityTask_PlayMontageAndWait* Montage = UAbilityTask_PlayMontageAndWait::CreatePlayMontageAndWaitProxy(this, NAME_None,
		StompPawnMontage.Get(), 1.f, NAME_None, true, 1.f, 0.f);
	if (Montage)
	{
		MontageTask = Montage;
		Montage->OnBlendOut.AddDynamic(this, &UGameplayAbilityStomp::OnStompMontageBlendOut);
		// A montage cut short by another one (or stopped) never blends out on its own, and one that
		// cannot play reports it at once: either way the stomp ends instead of leaving the player's
		// input and weapons locked with nothing left to unlock them.
		Montage->OnInterrupted.AddDynamic(this, &UGameplayAbilityStomp::OnStompMontageInterrupted);
		Montage->OnCancelled.AddDynamic(this, &UGameplayAbilityStomp::OnStompMontageBlendOut);
		Montage->ReadyForActivation();
		// ReadyForActivation can report a failed montage immediately, which runs EndAbility inside
		// that call. Going on would show the full-body mesh and start another task for a stomp
		// that is already over.
		if (!IsActive())
		{
			return;
		}
		if (FullBodyComponent)
		{
			if (UAnimationAsset* FullBodyAnim = FullbodyStompAnim.Get())
			{
				FullBodyComponent->PlayAnimation(FullBodyAnim, false);
				if (UWorld* World = GetWorld())
				{
					// The delay is the animation length minus the blend time: a 3 second animation
					// with a 0.5 second blend starts back at 2.5 seconds. If the blend is as long
					// as the animation or longer, the rate is zero or negative and SetTimer sets
					// no timer, so no blend back is started.
					World->GetTimerManager().SetTimer(CameraBlendOutTimer, this, &UGameplayAbilityStomp::BlendCameraOut,
						FullBodyAnim->GetPlayLength() - CameraBlendOutDuration, false);
				}
			}
			// The second argument passes visibility on to attached children, and EndAbility hides
			// them the same way. The mesh is shown even when its animation is not loaded.
			FullBodyComponent->SetHiddenInGame(false, true);
		}
	}

	// The task is not limited to one trigger, so each matching event in the montage is a stomp of
	// its own. Only the exact tag matches, not its child tags.
	if (UAbilityTask_WaitGameplayEvent* Notify = UAbilityTask_WaitGameplayEvent::WaitGameplayEvent(this, StompNotifyTag, nullptr, false, true))
	{
		NotifyTask = Notify;
		Notify->EventReceived.AddDynamic(this, &UGameplayAbilityStomp::OnStompNotifyReceived);
		Notify->ReadyForActivation();
	}

	BlendCameraIn();
	GameplayAbilityStompPrivate::PlayUISound(this, StartSound);
}

void UGameplayAbilityStomp::BlendCameraIn()
{
	StartCameraBlend(CameraBlednInPitch, CameraBlendInDuration);
}

void UGameplayAbilityStomp::BlendCameraOut()
{
	StartCameraBlend(0.f, CameraBlendOutDuration);
}

void UGameplayAbilityStomp::StartCameraBlend(float Pitch, float Duration)
{
	// The previous blend is ended first, so a blend back to level does not compete with a tilt
	// still running over the control rotation.
	if (UGameplayTask_ControlRotationBlend* Running = CameraBlendTask.Get())
	{
		Running->EndTask();
	}
	UGameplayTask_ControlRotationBlend* Blend = UGameplayTask::NewTask<UGameplayTask_ControlRotationBlend>(*this);
	if (!Blend)
	{
		return;
	}
	// For a zero or negative duration the pitch and duration are not passed on, and the task keeps
	// its own defaults. The default CameraBlendOutDuration of 0 takes this path.
	if (Duration > 0.f)
	{
		Blend->TargetPitch = Pitch;
		Blend->Duration = Duration;
	}
	Blend->ReadyForActivation();
	CameraBlendTask = Blend;
}

void UGameplayAbilityStomp::OnStompNotifyReceived(FGameplayEventData Payload)
{
	AActor* Avatar = GetAvatarActorFromActorInfo();
	if (!IsValid(Avatar) || Payload.EventTag != StompNotifyTag || !FullBodyComponent)
	{
		return;
	}
	UWorld* World = GetWorld();
	// A mesh without the foot bone stomps at the world's origin.
	const FVector Foot = FullBodyComponent->GetBoneIndex(FullBodyStompFootBoneName) != INDEX_NONE
		? FullBodyComponent->GetBoneLocation(FullBodyStompFootBoneName)
		: FVector::ZeroVector;

	// Zero difficulty damage: player-controlled victims, the robot itself included, are spared.
	const TArray<AActor*> Ignored = {Avatar};
	TArray<AActor*> Affected;
	UGlobalFunctionLibrary::ApplyRadialDamageForcedTarget(this, Foot, RadialDamageParams, FRadialDamageParams(), DamageType, Ignored, Affected,
		Avatar, Avatar, Avatar->GetInstigatorController());
	if (Affected.Num() > 0 && World)
	{
		// Victims are held weakly because damage may destroy them before the timer fires. The
		// list, origin and timer are single slots, so a second stomp within the delay replaces the
		// first one's pending impulses.
		StompedActors.Reset(Affected.Num());
		for (AActor* Actor : Affected)
		{
			StompedActors.Add(Actor);
		}
		// The foot moves on during the delay, so the point of impact is stored and the push still
		// starts from where the stomp landed.
		StompImpulseOrigin = Foot;
		World->GetTimerManager().SetTimer(StompImpulseTimer, this, &UGameplayAbilityStomp::ApplyStompImpulses, StompImpulseDelay, false);
	}

	if (World)
	{
		// The physical material is requested because the whole hit is passed on to the effect
		// pool; without the flag the hit would carry none. The trace runs straight down: with the
		// default 150, a foot at height 100 is checked down to -50.
		FCollisionQueryParams Params;
		Params.bReturnPhysicalMaterial = true;
		Params.AddIgnoredActor(Avatar);
		World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Foot, Foot - FVector(0.0, 0.0, StompGroundCheckDistance),
			GameplayAbilityStompPrivate::GroundCheckChannel, Params, FCollisionResponseParams::DefaultResponseParam, &GroundCheckDelegate);
	}

	UClass* Shake = StompCameraShake.Get();
	if (Shake && Shake->IsChildOf(UCameraShakeBase::StaticClass()) && PlayerController)
	{
		PlayerController->ClientStartCameraShake(Shake, 1.f, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator);
	}
	GameplayAbilityStompPrivate::PlayUISound(this, ImpactSound);
}

void UGameplayAbilityStomp::ApplyStompImpulses()
{
	const APawn* Avatar = Cast<APawn>(GetAvatarActorFromActorInfo());
	for (const TWeakObjectPtr<AActor>& Weak : StompedActors)
	{
		AActor* Actor = Weak.Get();
		// Damage is not filtered by attitude here, but the push is: only actors hostile when the
		// timer fires are moved. Actors destroyed meanwhile are skipped.
		if (!IsValid(Actor) || UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Avatar, Actor) != ETeamAttitude::Hostile)
		{
			continue;
		}
		USkeletalMeshComponent* Mesh = Actor->FindComponentByClass<USkeletalMeshComponent>();
		if (!Mesh)
		{
			continue;
		}
		// Going through a rotation gives a unit vector, so distance does not change the strength.
		// An offset of (300, 0, 400) becomes (0.6, 0, 0.8), and at strength 250 the impulse is
		// (150, 0, 200). The false below makes it a real impulse, so heavier bodies move less.
		const FVector Direction = (Actor->GetActorLocation() - StompImpulseOrigin).Rotation().Vector();
		Mesh->AddImpulse(StompImpulseStrength * Direction, StompImpulseBoneTarget, false);
	}
}

// Arrives after the stomp event has returned, so avatar and template are fetched again. The effect
// class is used only if it is already loaded.
void UGameplayAbilityStomp::OnGroundCheckFinished(const FTraceHandle& /*TraceHandle*/, FTraceDatum& TraceData)
{
	APawn* Avatar = Cast<APawn>(GetAvatarActorFromActorInfo());
	UClass* Template = ImpactTemplate.Get();
	if (!Avatar || !Template || !Template->IsChildOf(AHitEffect::StaticClass()) || TraceData.OutHits.Num() == 0)
	{
		return;
	}
	const FHitResult& Hit = TraceData.OutHits[0];
	FVector Location = Hit.ImpactPoint;
	FRotator Rotation = Hit.ImpactNormal.Rotation();
	// A result that is not a blocking hit has no surface to place the effect on, so the avatar's
	// own location and rotation are used.
	if (!Hit.bBlockingHit)
	{
		Location = Avatar->GetActorLocation();
		Rotation = Avatar->GetActorRotation();
	}
	FEffectsPool::SpawnHitEffect(Template, Location, Rotation, Hit, FActorSpawnParameters(), Avatar->GetWorld());
}

void UGameplayAbilityStomp::OnStompMontageBlendOut()
{
	EndAbility(GetCurrentAbilitySpecHandle(), GetCurrentActorInfo(), GetCurrentActivationInfo(), false, false);
}

void UGameplayAbilityStomp::OnStompMontageInterrupted()
{
	// Also heard while the stomp is being cancelled: it ends as cancelled either way.
	EndAbility(GetCurrentAbilitySpecHandle(), GetCurrentActorInfo(), GetCurrentActivationInfo(), false, true);
}

void UGameplayAbilityStomp::EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled)
{
	// Guards against a second end, for instance when a montage callback arrives after the ability
	// has already finished.
	if (!IsEndAbilityValid(Handle, ActorInfo))
	{
		return;
	}
	SetWeaponsMeleePending(false);
	// This engine's montage task ends itself (and is gone) when the ability is cancelled, before
	// this runs: a task not yet forgotten counts as running, so a cancelled stomp hides the full
	// body too.
	if (!MontageTask.IsExplicitlyNull())
	{
		if (UAbilityTask_PlayMontageAndWait* Montage = MontageTask.Get())
		{
			Montage->EndTask();
			Montage->OnBlendOut.RemoveDynamic(this, &UGameplayAbilityStomp::OnStompMontageBlendOut);
			Montage->OnInterrupted.RemoveDynamic(this, &UGameplayAbilityStomp::OnStompMontageInterrupted);
			Montage->OnCancelled.RemoveDynamic(this, &UGameplayAbilityStomp::OnStompMontageBlendOut);
		}
		if (FullBodyComponent)
		{
			if (FullBodyComponent->IsPlaying())
			{
				FullBodyComponent->Stop();
			}
			FullBodyComponent->SetHiddenInGame(true, true);
		}
		// Assigning null makes the pointer explicitly null again, unlike one whose task was merely
		// destroyed. The next end without a new montage task therefore leaves the full-body mesh
		// alone.
		MontageTask = nullptr;
	}
	if (!NotifyTask.IsExplicitlyNull())
	{
		if (UAbilityTask_WaitGameplayEvent* Notify = NotifyTask.Get())
		{
			Notify->EndTask();
			Notify->EventReceived.RemoveDynamic(this, &UGameplayAbilityStomp::OnStompNotifyReceived);
		}
		NotifyTask = nullptr;
	}
	if (AActor* Avatar = ActorInfo ? ActorInfo->AvatarActor.Get() : nullptr)
	{
		Avatar->EnableInput(PlayerController);
	}
	// The base class runs last because it announces the end, and listeners should find input and
	// weapons already unlocked.
	Super::EndAbility(Handle, ActorInfo, ActivationInfo, bReplicateEndAbility, bWasCancelled);
}

// The flag is plainly overwritten, not counted, so one call with false unlocks every holder
// however often it was set. Empty holder slots are skipped, and without the sync component nothing
// happens.
void UGameplayAbilityStomp::SetWeaponsMeleePending(bool bPending) const
{
	if (!WeaponsSyncComponent)
	{
		return;
	}
	for (const FWeaponContainer& Set : WeaponsSyncComponent->GetWeaponSets())
	{
		for (UWeaponComponent* Holder : Set.WeaponComponents)
		{
			if (Holder)
			{
				Holder->bMeleePending = bPending;
			}
		}
	}
}
