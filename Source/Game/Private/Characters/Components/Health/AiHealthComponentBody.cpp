// The body side of the AI health: hit and heavy-hit reactions, the ragdoll with its impulses, joint
// motors and falling speed, and getting up again after a faint with the get-up montage whose first
// pose is closest to how the body lies.

#include "Characters/Components/Health/AiHealthComponent.h"

#include "AI/AICommonActionInterface.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "BoneContainer.h"
#include "BonePose.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/DamageEvents.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/DamageType.h"
#include "LevelFlow/GameplayComponent.h"
#include "TimerManager.h"
#include "Weapons/Damage/ExplosiveDamageType.h"
#include "Weapons/Firearms/Rifle.h"

namespace AiHealthBodyPrivate
{
// Turns damage into what the body shows. A hit plays either a directional heavy-hit animation or a
// montage looked up by bone, damage category and threshold, and a heavy hit closes
// bReactionsAllowed until the damage chain is cleared or unlocked. A ragdoll runs as a cycle:
// activation saves the mesh's collision and pushes the body, TryToGetUp waits until a fainted body
// has rested, DeactivateRagdoll puts the capsule over it, and FinishRagdollDeactivation restores
// what was saved and starts the get-up montage. The last two steps are linked by
// DeactivateRagdollTimer, which also keeps the cycle from being started twice.
const FName DefaultHitBone(TEXT("default"));
// The bone whose component-space rotation decides how close a get-up montage's first pose is.
const FName PoseComparisonBone(TEXT("pelvis"));
// How far below the ragdoll's bone the floor is looked for.
constexpr double FloorTraceLength = 200.0;
// Just long enough to move the finish out of the current call and into a later timer update.
constexpr float FinishDeactivationDelay = 0.001f;
// While no floor lies under the body, DeactivateRagdoll calls itself again after this many
// seconds.
constexpr float FloorRetryDelay = 0.5f;
constexpr float HeavyHitBlendTime = 0.5f;

// The thresholds of a category map are sorted largest first: the first one the damage reaches.
const FArrayAnimProxy* FindByThreshold(const TMap<float, FArrayAnimProxy>& ByThreshold, float Damage)
{
	// This works only on a map sorted by BuildHitAnimationsByBone. With thresholds 50, 20 and 5, a
	// damage of 30 skips 50 and returns the entry for 20; a damage of 3 reaches none and gives
	// null. The result points into the map, so it must not outlive a rebuild.
	for (const TPair<float, FArrayAnimProxy>& Entry : ByThreshold)
	{
		if (Entry.Key <= Damage)
		{
			return &Entry.Value;
		}
	}
	return nullptr;
}

// The game's skeletons run the pelvis's X axis up the spine and its Y axis out of the belly, so a
// body lies face down when that Y axis points to the floor.
bool IsShotgun(const AActor* Causer)
{
	// A null causer or one that is no rifle counts as not a shotgun, so its hits use the
	// small-ammo animations.
	const ARifle* Rifle = Cast<ARifle>(Causer);
	return Rifle && Rifle->UsesShotgunAmmo();
}

bool IsFaceDown(const FQuat& BoneRotation)
{
	// The right vector is the bone's Y axis after rotation; a negative Z means it points
	// downwards.
	return BoneRotation.GetRightVector().Z < 0.0;
}
}

using namespace AiHealthBodyPrivate;

// ---- Hit reactions ----

void UAiHealthComponent::BuildHitAnimationsByBone()
{
	// Starting empty lets a second call rebuild the lookup without appending the same montages
	// twice.
	HitAnimationsByBone.Empty();
	for (const FHitAnimationWrapper& Wrapper : HitAnimations)
	{
		// A copy, so that adding the default key leaves the designer's set unchanged.
		TArray<FName> Keys = Wrapper.Bones;
		if (Keys.Num() == 0)
		{
			Keys.Add(DefaultHitBone);
		}
		for (const FName& Key : Keys)
		{
			// The reference and the pointers taken from it hold only for this pass: the next
			// FindOrAdd may move the map's entries.
			FHitAnimationsByAmmoType& ByCategory = HitAnimationsByBone.FindOrAdd(Key);
			const TPair<bool, TMap<float, FArrayAnimProxy>*> Categories[] = {
				{Wrapper.bMelee, &ByCategory.MeleeAnimations},
				{Wrapper.bSmallAmmo, &ByCategory.SmallAmmoAnimations},
				{Wrapper.bShotgunAmmo, &ByCategory.ShotgunAmmoAnimations},
				{Wrapper.bExplosion, &ByCategory.ExplosionAnimations},
			};
			for (const TPair<bool, TMap<float, FArrayAnimProxy>*>& Category : Categories)
			{
				if (Category.Key)
				{
					FArrayAnimProxy& Proxy = Category.Value->FindOrAdd(Wrapper.DamageThreshold);
					// Sets that share bone, category and threshold are merged, and the last one
					// decides the chance. Two montages at 0.5 followed by one at 1.0 become three
					// montages at 1.0.
					Proxy.Montages.Append(Wrapper.Animations);
					Proxy.ChanceToPlay = Wrapper.ChanceToPlay;
				}
			}
		}
	}
	for (TPair<FName, FHitAnimationsByAmmoType>& Entry : HitAnimationsByBone)
	{
		for (TMap<float, FArrayAnimProxy>* ByThreshold : {&Entry.Value.MeleeAnimations, &Entry.Value.SmallAmmoAnimations,
				 &Entry.Value.ShotgunAmmoAnimations, &Entry.Value.ExplosionAnimations})
		{
			// FindByThreshold takes the first threshold the damage reaches, so in any other order
			// a weak animation could hide a stronger one.
			ByThreshold->KeySort([](float A, float B) { return A > B; });
		}
	}
}

// The gate PlayHitAnimation asks first. It closes while bReactionsAllowed is off, as during a
// heavy hit, or while a running action refuses hit reactions. Blockers that no longer exist fail
// the cast and do not count.
bool UAiHealthComponent::CanActivateRagdoll() const
{
	if (!bReactionsAllowed)
	{
		return false;
	}
	for (const TWeakObjectPtr<UActorComponent>& Blocker : ReactionBlockers)
	{
		const IAICommonActionInterface* Action = Cast<IAICommonActionInterface>(Blocker.Get());
		if (Action && Action->IsCommonActionActive() && !Action->CanReactDuringCommonAction(EAICommonActionReaction::HitReaction))
		{
			return false;
		}
	}
	return true;
}

void UAiHealthComponent::PlayHitAnimation(const FDamageInfo& DamageInfo)
{
	if (!CanActivateRagdoll() || DamageInfo.Damage <= 0.f)
	{
		return;
	}
	// Each action still running has agreed to a hit reaction by now and is told of it here, before
	// it is known whether an animation will play.
	for (const TWeakObjectPtr<UActorComponent>& Blocker : ReactionBlockers)
	{
		IAICommonActionInterface* Action = Cast<IAICommonActionInterface>(Blocker.Get());
		if (Action && Action->IsCommonActionActive())
		{
			Action->OnCommonActionReaction(EAICommonActionReaction::HitReaction);
		}
	}
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}

	// A heavy hit: a directional animation when the chain of damage grew too large.
	const bool bHeavyHitWanted = bHeavyHitAnimationEnabled && (bHeavyHitShouldOverwriteAnimation || !bHitAnimationPlaying)
		&& ((!bHeavyHitActive && DamageReactChainDamage > HeavyHitDmgTreshold * MaxHealth) || bForceHeavyHit)
		&& HeavyHitDirectionalAnimations.Num() > 0 && DamageInfo.DamageType
		&& DamageTypesThatCanTriggerHeavyHit.Contains(DamageInfo.DamageType->GetClass());
	// Without bForceHeavyHit, the damage chain must exceed a share of the maximum health: at a
	// threshold of 0.3 and 200 health, more than 60. The damage type is matched by its exact
	// class, so a subclass of a listed type does not qualify.
	if (bHeavyHitWanted)
	{
		FVector Direction = DamageInfo.ShotFromDirection;
		if (DamageInfo.DamageType->IsA<UExplosiveDamageType>() && DamageInfo.DamageCauser.IsValid())
		{
			// An explosion pushes away from its causer, so the direction is taken from the two
			// positions and not from the shot.
			Direction = (Owner->GetActorLocation() - DamageInfo.DamageCauser->GetActorLocation()).GetSafeNormal();
		}
		const FVector Forward = Owner->GetActorForwardVector();
		// Rounding can push the dot product slightly past 1, where Acos has no result, hence the
		// clamp.
		const double Between = FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(FVector::DotProduct(Forward, Direction), -1.0, 1.0)));
		// The sign of the flat cross product tells left from right and spreads the angle over 0 to
		// 360. With Forward (1,0), a push along (1,0) gives 180, along (0,1) 270, along (0,-1) 90
		// and along (-1,0) 360.
		const double Angle = Forward.X * Direction.Y - Direction.X * Forward.Y >= 0.0 ? Between + 180.0 : 180.0 - Between;
		const FHitAnimationDirectional* Chosen = nullptr;
		double ChosenDifference = TNumericLimits<double>::Max();
		for (const FHitAnimationDirectional& Entry : HeavyHitDirectionalAnimations)
		{
			const double Difference = FMath::Abs(Angle - Entry.Angle);
			// The shorter way round the circle: 350 against an entry at 10 differs by 340, which
			// becomes 20, and 360 against 0 becomes 0. This expects entry angles from 0 to 360.
			const double Circular = FMath::Min(Difference, 360.0 - Difference);
			// The strict comparison keeps the earlier of two equally close entries.
			if (Entry.AnimSequence && Circular <= TresholdHeavyHitDirectionalAnimations && Circular < ChosenDifference)
			{
				Chosen = &Entry;
				ChosenDifference = Circular;
			}
		}
		UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner);
		if (Chosen && AnimInstance)
		{
			const FPlayAnimOnCharacterReturnValues Played = UGameplayScriptingFunctionLibrary::PlayAnimationOnCharacter(Cast<ACharacter>(Owner),
				Chosen->AnimSequence, Chosen->SlotName, Chosen->AnimPreset, HeavyHitBlendTime, HeavyHitBlendTime, ELayeredAnimationPriority::High);
			// One animation can run as several montages, one per layer. All are kept, because the
			// hit is over only when the last of them has ended.
			HeavyHitMontages.Reset();
			for (UAnimMontage* Montage : {Played.OverlayMontage.Get(), Played.PostOverlayMontage.Get(), Played.BaseMontage.Get(), Played.ExtraMontage.Get()})
			{
				if (Montage)
				{
					HeavyHitMontages.Add(Montage);
				}
			}
			// If nothing started, the code falls through and tries a normal hit instead.
			if (HeavyHitMontages.Num() > 0)
			{
				bHeavyHitActive = true;
				bHeavyHitPlaying = true;
				OnHeavyHitAnimationStarted.Broadcast(true);
				AnimInstance->OnMontageEnded.AddUniqueDynamic(this, &UAiHealthComponent::OnHeavyHitAnimationEnded);
				// Further reactions stay blocked until ClearDamageReactChain or
				// UnlockForcedHeavyHitAnimation opens the gate; the end of the montages alone does
				// not.
				bReactionsAllowed = false;
				return;
			}
		}
	}
	if (bHitAnimationPlaying && !bConcatenateHitAnimations)
	{
		return;
	}

	// A normal hit: by bone, damage category and threshold.
	const FHitAnimationsByAmmoType* ByCategory = HitAnimationsByBone.Find(DamageInfo.BoneName);
	if (!ByCategory)
	{
		// The fallback is per bone, not per category: a bone that has only melee sets gets no
		// default animation for a bullet.
		ByCategory = HitAnimationsByBone.Find(DefaultHitBone);
	}
	if (!ByCategory)
	{
		return;
	}
	const TMap<float, FArrayAnimProxy>* ByThreshold = nullptr;
	switch (DamageInfo.DamageCategory)
	{
	case EWeaponDamageCategory::Melee:
		ByThreshold = &ByCategory->MeleeAnimations;
		break;
	case EWeaponDamageCategory::Explosive:
		ByThreshold = &ByCategory->ExplosionAnimations;
		break;
	case EWeaponDamageCategory::Projectile:
		ByThreshold = IsShotgun(DamageInfo.DamageCauser.Get()) ? &ByCategory->ShotgunAmmoAnimations : &ByCategory->SmallAmmoAnimations;
		break;
	default:
		return;
	}
	const FArrayAnimProxy* Candidate = FindByThreshold(*ByThreshold, DamageInfo.Damage);
	// Only an explosion may break into a grenade throw.
	if (DamageInfo.DamageCategory != EWeaponDamageCategory::Explosive)
	{
		const UWeaponComponent* Weapons = Owner->FindComponentByClass<UWeaponComponent>();
		if (Weapons && Weapons->IsThrowingGrenade())
		{
			return;
		}
	}
	if (!Candidate || Candidate->Montages.Num() == 0)
	{
		return;
	}
	FRandomStream& Stream = GetRandom();
	// FRand stays below 1, so a chance of 1 passes each time and a chance of 0 fails each time.
	if (Stream.FRand() >= Candidate->ChanceToPlay)
	{
		return;
	}
	UAnimMontage* Montage = Candidate->Montages[Stream.RandRange(0, Candidate->Montages.Num() - 1)];
	// A length of 0 means the montage did not start. The flag must then stay off, since no end
	// delegate would come to clear it.
	if (!Montage || UPawnFunctionLibrary::PlayAnimMontage(Owner, Montage, 1.f) <= 0.f)
	{
		return;
	}
	bHitAnimationPlaying = true;
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner))
	{
		FOnMontageEnded Ended;
		// Runs on a normal end and on an interruption alike; the weak binding drops the call if
		// this component is gone.
		Ended.BindWeakLambda(this, [this](UAnimMontage*, bool) { bHitAnimationPlaying = false; });
		AnimInstance->Montage_SetEndDelegate(Ended, Montage);
	}
}

// Ends the chain of summed damage and opens reactions again. With bCanResetHeavyHitAnim off,
// bHeavyHitActive stays set, so only bForceHeavyHit can start another heavy hit until
// UnlockForcedHeavyHitAnimation clears it.
void UAiHealthComponent::ClearDamageReactChain()
{
	DamageReactChainDamage = 0.f;
	if (bHeavyHitActive)
	{
		OnHeavyHitAnimationStarted.Broadcast(false);
		bReactionsAllowed = true;
		if (bCanResetHeavyHitAnim)
		{
			bHeavyHitActive = false;
		}
	}
}

// A full reset that, unlike ClearDamageReactChain, clears bHeavyHitActive whatever
// bCanResetHeavyHitAnim says. It removes itself from OnMontageEnded, so one binding serves once.
void UAiHealthComponent::UnlockForcedHeavyHitAnimation(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
	bReactionsAllowed = true;
	DamageReactChainDamage = 0.f;
	if (bHeavyHitActive)
	{
		OnHeavyHitAnimationStarted.Broadcast(false);
		bHeavyHitActive = false;
	}
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
	{
		AnimInstance->OnMontageEnded.RemoveDynamic(this, &UAiHealthComponent::UnlockForcedHeavyHitAnimation);
	}
}

void UAiHealthComponent::OnHeavyHitAnimationEnded(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	// The event reports each montage that ends on this instance, so only the matching entry is
	// removed. Entries whose montage no longer exists go too, or they would hold bHeavyHitPlaying
	// on.
	HeavyHitMontages.RemoveAll([Montage](const TWeakObjectPtr<UAnimMontage>& Entry) { return !Entry.IsValid() || Entry.Get() == Montage; });
	if (HeavyHitMontages.Num() > 0)
	{
		return;
	}
	bHeavyHitPlaying = false;
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
	{
		AnimInstance->OnMontageEnded.RemoveDynamic(this, &UAiHealthComponent::OnHeavyHitAnimationEnded);
	}
}

void UAiHealthComponent::SetConcatenateHitAnimations(bool bConcatenate)
{
	bConcatenateHitAnimations = bConcatenate;
}

// ---- Ragdoll ----

void UAiHealthComponent::ActivateRagdoll(FVector Impulse, FName Bone)
{
	USkeletalMeshComponent* Mesh = MainMesh.Get();
	AActor* Owner = GetOwner();
	if (!Mesh || !Owner)
	{
		return;
	}
	// Callers can pass a zero impulse and no bone to get the configured defaults.
	if (Impulse.IsNearlyZero(0.0001))
	{
		Impulse = DefaultRagdollImpulse;
	}
	if (Bone.IsNone())
	{
		Bone = DefaultBoneToApplyImpulse;
	}
	// Saved once per ragdoll: a second activation would otherwise store the ragdoll's own profile
	// as the one to return to.
	if (bApplyRagdollProfile && !BeforeRagdollData.bSaved)
	{
		BeforeRagdollData.bSaved = true;
		BeforeRagdollData.CollisionProfileName = Mesh->GetCollisionProfileName();
		BeforeRagdollData.CollisionEnabled = Mesh->GetCollisionEnabled();
		BeforeRagdollData.bGenerateOverlapEvents = Mesh->GetGenerateOverlapEvents();
		BeforeRagdollData.OtherMeshes.Reset();
		BeforeRagdollData.LeaderComponents.Reset();
		TArray<USkeletalMeshComponent*> Meshes;
		Owner->GetComponents<USkeletalMeshComponent>(Meshes);
		for (const USkeletalMeshComponent* Other : Meshes)
		{
			if (Other != Mesh)
			{
				// FinishRagdollDeactivation restores only the main mesh; the records of the other
				// meshes are handed out through BroadcastBeforeRagdollData.
				FRagdollMeshCollision& Saved = BeforeRagdollData.OtherMeshes.FindOrAdd(Other->GetFName());
				Saved.CollisionProfileName = Other->GetCollisionProfileName();
				Saved.CollisionEnabled = Other->GetCollisionEnabled();
				Saved.bGenerateOverlapEvents = Other->GetGenerateOverlapEvents();
				BeforeRagdollData.LeaderComponents.Add(Other->GetFName(), Other->GetLeaderPoseComponent());
			}
		}
	}
	if (bApplyRagdollProfile)
	{
		// The profile goes first because it brings its own collision mode, which the next line
		// then overrides. Bodies need physics collision to simulate.
		Mesh->SetCollisionProfileName(RagdollProfileName);
		Mesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		Mesh->SetGenerateOverlapEvents(true);
	}
	// Without a configured bone the whole body simulates from the root, bone 0, whereas
	// GetRagdollBone then reads the motion from bone 1.
	Mesh->SetAllBodiesBelowSimulatePhysics(SimulateFromBone.IsNone() ? Mesh->GetBoneName(0) : SimulateFromBone, true, true);
	bSavedUseAttachParentBound = Mesh->bUseAttachParentBound;
	// The body can leave the capsule behind, so its bounds must no longer come from the parent, or
	// it could be culled while in view.
	Mesh->bUseAttachParentBound = false;
	SavedVisibilityBasedAnimTickOption = Mesh->VisibilityBasedAnimTickOption;
	if (UAnimInstance* AnimInstance = Mesh->GetAnimInstance())
	{
		AnimInstance->StopAllMontages(0.f);
	}
	// Damage that is not a point hit pushes outwards from its causer; the given impulse and bone
	// are then unused, and the delay between impulses is not checked.
	if (!LastHitDamage.bPointDamage && LastHitDamage.DamageType && LastHitDamage.DamageCauser.IsValid())
	{
		Mesh->AddRadialImpulse(LastHitDamage.DamageCauser->GetActorLocation(), RadialRadius, LastHitDamage.DamageType->DamageImpulse, RadialFalloff, false);
	}
	else
	{
		ApplyRagdollToMeshes(Impulse, Bone);
	}
	if (bRunAfterDeadActions && !CurrentDeathStrategy)
	{
		AfterDeadActions();
		bRunAfterDeadActions = false;
	}
	// Set before the broadcast, so that listeners already see an active ragdoll.
	bRagdollActive = true;
	OnStartRagdoll.Broadcast();
	if (UGameplayComponent* Gameplay = Owner->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->BroadcastOnDeactivate(Cast<APawn>(Owner), false);
	}
}

void UAiHealthComponent::ActivateRagdollLastDamage()
{
	const USkeletalMeshComponent* Mesh = MainMesh.Get();
	FName Bone = LastHitDamage.BoneName;
	if (Bone.IsNone())
	{
		// Without a hit bone, the push goes to the bone the simulation starts from, or else to
		// bone 1.
		Bone = !SimulateFromBone.IsNone() ? SimulateFromBone : (Mesh ? Mesh->GetBoneName(1) : NAME_None);
	}
	// The stronger of the two wins: a damage type with 300 against a RagdollImpulse of 500 gives
	// 500. If the shot direction is zero, the product is zero and ActivateRagdoll falls back to
	// DefaultRagdollImpulse.
	const float Magnitude = FMath::Max(LastHitDamage.DamageType ? LastHitDamage.DamageType->DamageImpulse : 0.f, RagdollImpulse);
	ActivateRagdoll(LastHitDamage.ShotFromDirection.GetSafeNormal() * Magnitude, Bone);
}

void UAiHealthComponent::ApplyRagdollToMeshes(FVector Impulse, FName Bone)
{
	USkeletalMeshComponent* Mesh = MainMesh.Get();
	const UWorld* World = GetWorld();
	if (!Mesh || !World)
	{
		return;
	}
	// Only a simulating body can take an impulse, so the search climbs from the hit bone to the
	// nearest parent that simulates. Past the root the name becomes None, which ends the loop.
	FName Simulated = Bone;
	while (!Simulated.IsNone() && !Mesh->IsSimulatingPhysics(Simulated))
	{
		Simulated = Mesh->GetParentBone(Simulated);
	}
	if (Simulated.IsNone())
	{
		return;
	}
	const float Now = World->GetTimeSeconds();
	// With a delay of 0.1 and the last push at 5.0 seconds, one at 5.05 is dropped and one at 5.2
	// goes through.
	if (Now - LastRagdollImpulseTime <= DelayBetweenRagdollImpulses)
	{
		return;
	}
	UMySkeletalMeshComponent* GameMesh = Cast<UMySkeletalMeshComponent>(Mesh);
	// A stored burst goes before the given impulse and is used once. A zero RadialOrigin stands
	// for no burst stored.
	if (GameMesh && !RadialOrigin.IsZero())
	{
		GameMesh->AddRadialImpulseForRagdoll(RadialOrigin, RadialRadius, RadialStrength, RadialFalloff, false);
		RadialOrigin = FVector::ZeroVector;
	}
	else if (!Impulse.IsZero())
	{
		Mesh->AddImpulse(Impulse, Simulated, false);
	}
	LastRagdollImpulseTime = Now;
}

void UAiHealthComponent::TakeRadialDamage(const FRadialDamageEvent& RadialDamageEvent)
{
	RadialOrigin = RadialDamageEvent.Origin;
	// The larger radius counts, and the zero keeps it from going negative.
	RadialRadius = FMath::Max3(RadialDamageEvent.Params.OuterRadius, RadialDamageEvent.Params.InnerRadius, 0.f);
}

void UAiHealthComponent::CacheRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff)
{
	const UWorld* World = GetWorld();
	if (!World || World->GetTimeSeconds() - LastRagdollImpulseTime <= DelayBetweenRagdollImpulses)
	{
		return;
	}
	// Until one is spent, the strongest burst is kept: with 800 stored, 500 is ignored and 1000
	// takes its place.
	if (!RadialOrigin.IsZero() && Strength <= RadialStrength)
	{
		return;
	}
	RadialOrigin = Origin;
	RadialRadius = Radius;
	RadialStrength = Strength;
	RadialFalloff = Falloff;
}

FName UAiHealthComponent::GetRagdollBone() const
{
	if (!SimulateFromBone.IsNone())
	{
		return SimulateFromBone;
	}
	const USkeletalMeshComponent* Mesh = MainMesh.Get();
	// The bone count is checked because a skeleton with only a root has no bone 1.
	return Mesh && Mesh->GetNumBones() > 1 ? Mesh->GetBoneName(1) : NAME_None;
}

void UAiHealthComponent::SmoothRagdollBlendOut(float DeltaTime)
{
	USkeletalMeshComponent* Mesh = MainMesh.Get();
	if (RagdollBlendOutTime <= 0.f || !Mesh)
	{
		return;
	}
	RagdollBlendOutTime = FMath::Max(RagdollBlendOutTime - DeltaTime, 0.f);
	// The weight is the time left divided by three seconds: 1.5 seconds left blends physics at
	// 0.5.
	Mesh->SetPhysicsBlendWeight(RagdollBlendOutTime * (1.f / 3.f));
	// Reached once per blend, since later calls return at the top while the time is 0.
	if (RagdollBlendOutTime <= 0.f)
	{
		Mesh->SetAllBodiesSimulatePhysics(false);
		Mesh->SetEnableGravity(true);
		Mesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		Mesh->SetSimulatePhysics(false);
	}
}

void UAiHealthComponent::UpdateRagdollMotion()
{
	USkeletalMeshComponent* Mesh = MainMesh.Get();
	const FVector Velocity = Mesh ? Mesh->GetPhysicsLinearVelocity(GetRagdollBone()) : FVector::ZeroVector;
	if (bRagdollActive && Mesh)
	{
		// Falling makes Z negative, so the limit has to be a negative number. At -2000, a fall at
		// -2500 switches gravity off and one at -1500 switches it on again.
		if (bUseMaxFallingVelocity)
		{
			// Gravity would pull a fast fall ever faster; the body coasts until it slows.
			Mesh->SetEnableGravity(Velocity.Z > MaxFallingVelocity);
		}
		if (bChangeMotorsAngularDriveParams)
		{
			// The faster the body moves, the stiffer its joints: at half of
			// MaxVelocityToScaleAngularDriveParams the spring is half its maximum, and beyond the
			// full speed it stays at the maximum.
			const float Spring = float(FMath::GetMappedRangeValueClamped(FVector2D(0.0, MaxVelocityToScaleAngularDriveParams),
				FVector2D(0.0, MaxMotorsAngularDriveParams), Velocity.Size()));
			Mesh->SetAllMotorsAngularDriveParams(Spring, 0.f, 0.f);
		}
	}
}

void UAiHealthComponent::TryToGetUp(float DeltaTime)
{
	// Runs ahead of the death check, so a dead body's fall and joints are still controlled.
	UpdateRagdollMotion();
	USkeletalMeshComponent* Mesh = MainMesh.Get();
	const FVector Velocity = Mesh ? Mesh->GetPhysicsLinearVelocity(GetRagdollBone()) : FVector::ZeroVector;
	// Dead in the health model (a robot's faint counts as one and it rises its own way): no get-up.
	if (IsDead() || !IsAlive())
	{
		return;
	}
	if (!bIsFainted)
	{
		DrainAccumulatedDamage(DeltaTime);
		return;
	}
	if (Velocity.Size() < RagdollRestSpeed)
	{
		// Rest adds up over pauses: moving stops the count but does not reset it, so 0.5 seconds
		// of rest, a slide and 0.6 more make 1.1.
		StillTime += DeltaTime;
	}
	// A deactivation under way (waiting to finish, or for a floor) is not started again: that
	// would put its timer back each frame.
	const UWorld* World = GetWorld();
	if (StillTime > GetUpWait && World && !World->GetTimerManager().IsTimerActive(DeactivateRagdollTimer))
	{
		DeactivateRagdoll();
		StillTime = 0.f;
		GetUpWait = 0.f;
	}
}

// Puts the character where the body lies, while the mesh still simulates, and leaves the rest to
// FinishRagdollDeactivation. Without floor below the bone, such as in a long fall, nothing is
// moved and the attempt repeats on the same timer handle, which holds TryToGetUp back meanwhile.
void UAiHealthComponent::DeactivateRagdoll()
{
	USkeletalMeshComponent* Mesh = MainMesh.Get();
	ACharacter* Character = Cast<ACharacter>(GetOwner());
	UWorld* World = GetWorld();
	if (!Mesh || !Character || !World)
	{
		return;
	}
	const FName Bone = GetRagdollBone();
	const FVector Start = Mesh->GetBoneLocation(Bone);
	FCollisionQueryParams Params(SCENE_QUERY_STAT(AiRagdollFloorTrace), false, Character);
	FHitResult Hit;
	if (!World->LineTraceSingleByChannel(Hit, Start, Start - FVector(0.0, 0.0, FloorTraceLength), ECC_Visibility, Params))
	{
		World->GetTimerManager().SetTimer(DeactivateRagdollTimer, this, &UAiHealthComponent::DeactivateRagdoll, FloorRetryDelay, false);
		return;
	}
	const FQuat BoneRotation = Mesh->GetBoneQuaternion(Bone);
	// The actor takes the heading of the bone's X axis, turned half round when face down: 30 stays
	// 30 on the back and becomes -150 on the belly.
	double Yaw = BoneRotation.Rotator().Yaw;
	if (IsFaceDown(BoneRotation))
	{
		Yaw -= 180.0;
	}
	const UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	const double HalfHeight = Capsule ? Capsule->GetScaledCapsuleHalfHeight() : 0.0;
	// The actor's location is the capsule's centre, so half its height is added to keep it out of
	// the floor: floor at 100 and half height 88 give 188. The teleport flag keeps the jump from
	// becoming physics velocity.
	Character->SetActorLocationAndRotation(Hit.Location + FVector(0.0, 0.0, HalfHeight), FRotator(0.0, Yaw, 0.0), false, nullptr, ETeleportType::TeleportPhysics);
	if (Capsule)
	{
		Mesh->AttachToComponent(Character->GetCapsuleComponent(), FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	}
	// Snapping leaves the mesh origin at the capsule's centre, so its initial offset has to be set
	// again afterwards.
	Mesh->SetRelativeLocationAndRotation(InitialMeshRelativeLocation, InitialMeshRelativeRotation);
	World->GetTimerManager().SetTimer(DeactivateRagdollTimer, this, &UAiHealthComponent::FinishRagdollDeactivation, FinishDeactivationDelay, false);
}

void UAiHealthComponent::FinishRagdollDeactivation()
{
	USkeletalMeshComponent* Mesh = MainMesh.Get();
	AActor* Owner = GetOwner();
	if (!Mesh || !Owner)
	{
		return;
	}
	// Nothing was saved if the ragdoll profile was not applied, and the empty record must not be
	// written to the mesh.
	if (BeforeRagdollData.bSaved)
	{
		Mesh->SetCollisionProfileName(BeforeRagdollData.CollisionProfileName);
		Mesh->SetCollisionEnabled(BeforeRagdollData.CollisionEnabled);
		Mesh->SetGenerateOverlapEvents(BeforeRagdollData.bGenerateOverlapEvents);
	}
	Mesh->SetAllBodiesSimulatePhysics(false);
	Mesh->SetSimulatePhysics(false);
	Mesh->SetEnableGravity(true);
	if (UGameplayComponent* Gameplay = Owner->FindComponentByClass<UGameplayComponent>())
	{
		Gameplay->ThreatMultiplier = 1.f;
	}
	Mesh->bEnableUpdateRateOptimizations = true;
	Mesh->bUseAttachParentBound = bSavedUseAttachParentBound;
	Mesh->VisibilityBasedAnimTickOption = SavedVisibilityBasedAnimTickOption;
	if (ACharacter* Character = Cast<ACharacter>(Owner))
	{
		if (UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
		{
			Capsule->SetCollisionProfileName(SavedCapsuleProfile);
			Capsule->SetEnableGravity(true);
		}
	}
	OnRagdollEnd.Broadcast();
	const FBeforeRagdollCollisionData Saved = BeforeRagdollData;
	// Cleared so that the next ragdoll saves afresh; listeners get the copy.
	BeforeRagdollData = FBeforeRagdollCollisionData();
	BroadcastBeforeRagdollData.Broadcast(Saved);
	if (bIsFainted)
	{
		PlayGetUpMontage();
	}
	// Cleared last, so listeners to the end of the ragdoll and of the faint still find it active.
	bRagdollActive = false;
}

// ---- Getting up ----

void UAiHealthComponent::PlayGetUpMontage()
{
	OnFaintEnd.Broadcast();
	TArray<UAnimMontage*> Candidates;
	for (UAnimMontage* Montage : GetUpMontages)
	{
		Candidates.Add(Montage);
	}
	// Chosen before any montage plays, while the mesh still holds the pose to compare with.
	ChosenGetUpMontage = FindClosestPoseMontage(Candidates);
	float Length = 0.f;
	if (ChosenGetUpMontage && UPawnFunctionLibrary::PlayAnimMontage(GetOwner(), ChosenGetUpMontage, GetUpPlayRate) > 0.f)
	{
		Length = ChosenGetUpMontage->GetPlayLength();
		if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
		{
			GetUpFinishedDelegate.BindUObject(this, &UAiHealthComponent::GetUpAnimationFinished);
			AnimInstance->Montage_SetEndDelegate(GetUpFinishedDelegate, ChosenGetUpMontage);
		}
	}
	AccumulatedDamage = 0.f;
	bIsFainted = false;
	bGettingUp = true;
	UWorld* World = GetWorld();
	// A montage of 2.5 seconds and 1 second of standing up give 3.5. If no montage played, only
	// the standing-up time counts.
	const float RecoveryTime = Length + StandingUpFromFaintTime;
	if (World && RecoveryTime > 0.f)
	{
		FTimerDelegate Recovered;
		Recovered.BindWeakLambda(this, [this]() { bGettingUp = false; });
		World->GetTimerManager().SetTimer(GetUpTimer, Recovered, RecoveryTime, false);
	}
	else
	{
		// A timer set with a zero rate would not fire, so the flag is cleared directly or it would
		// stay on.
		bGettingUp = false;
	}
}

UAnimMontage* UAiHealthComponent::FindClosestPoseMontage(const TArray<UAnimMontage*>& Montages) const
{
	const USkeletalMeshComponent* Mesh = MainMesh.Get();
	const USkeletalMesh* MeshAsset = Mesh ? Mesh->GetSkeletalMeshAsset() : nullptr;
	const int32 MeshBone = Mesh ? Mesh->GetBoneIndex(PoseComparisonBone) : INDEX_NONE;
	FBoneContainer Bones;
	if (MeshAsset)
	{
		Bones.InitializeToAllBones(MeshAsset);
	}
	UAnimMontage* Closest = nullptr;
	float ClosestScore = TNumericLimits<float>::Max();
	for (UAnimMontage* Montage : Montages)
	{
		if (!Montage)
		{
			continue;
		}
		const UAnimSequence* Sequence = nullptr;
		for (const FSlotAnimationTrack& Track : Montage->SlotAnimTracks)
		{
			for (const FAnimSegment& Segment : Track.AnimTrack.AnimSegments)
			{
				// Keeps the first sequence found in any slot; later segments do not replace it.
				Sequence = Sequence ? Sequence : Cast<UAnimSequence>(Segment.AnimReference);
			}
		}
		// A montage that cannot be compared keeps a score of 0. If the mesh lacks the bone, all of
		// them do, and the first non-null one is chosen.
		float Score = 0.f;
		if (Sequence && Bones.IsValid() && MeshBone != INDEX_NONE && Mesh->GetComponentSpaceTransforms().IsValidIndex(MeshBone))
		{
			FCSPose Pose;
			Sequence->GetBonePose(Pose, Bones, 0.f);
			if (Pose.GetNumBones() >= 2)
			{
				const FQuat First = Pose.GetComponentSpaceTransform(Bones.MakeCompactPoseIndex(FMeshPoseBoneIndex(MeshBone))).GetRotation();
				const FQuat Current = Mesh->GetComponentSpaceTransforms()[MeshBone].GetRotation();
				// The squared distance between the two quaternions, 0 for equal ones. Against
				// (0,0,0,1), a quarter turn (0,0,0.707,0.707) scores about 0.5 + 0.086 = 0.586.
				Score = float(FMath::Square(First.X - Current.X) + FMath::Square(First.Y - Current.Y) + FMath::Square(First.Z - Current.Z)
					+ FMath::Square(First.W - Current.W));
			}
		}
		if (Score < ClosestScore)
		{
			Closest = Montage;
			ClosestScore = Score;
		}
	}
	return Closest;
}

void UAiHealthComponent::GetUpAnimationFinished(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	// Ends of other montages are ignored. Clearing ChosenGetUpMontage below also makes a repeated
	// call return here. An interrupted get-up counts as finished, while bGettingUp is left to
	// GetUpTimer.
	if (!Montage || Montage != ChosenGetUpMontage)
	{
		return;
	}
	AActor* Owner = GetOwner();
	if (UBaseMovementComponent* Movement = GetComponentByNameOrClass<UBaseMovementComponent>(Owner))
	{
		Movement->ClearPendingImpulse();
	}
	const APawn* Pawn = Cast<APawn>(Owner);
	if (ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
	{
		Controller->RemoveBlockReason(4);
	}
	ChosenGetUpMontage = nullptr;
	OnGetUpAnimationFinished.Broadcast();
}

bool UAiHealthComponent::IsRecoveryTimerActive() const
{
	const UWorld* World = GetWorld();
	// True from the start of the get-up until the standing-up time is over; a timer that was not
	// set counts as inactive.
	return World && World->GetTimerManager().IsTimerActive(GetUpTimer);
}

void UAiHealthComponent::ForceDeath(FVector ForceDeathImpulse, FName BoneToApplyImpulse)
{
	// The ragdoll starts before the base class handles the death, and a zero impulse or missing
	// bone is replaced by the defaults there.
	if (bActivateRagdollOnForceDeath)
	{
		ActivateRagdoll(ForceDeathImpulse, BoneToApplyImpulse);
	}
	Super::ForceDeath(ForceDeathImpulse, BoneToApplyImpulse);
}
