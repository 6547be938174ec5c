/*
 * Adapts the general weapon holder to an AI pawn: attitude decides whether it may fire, movement
 * style and running actions decide whether it may reload, and fainting suspends the weapon.
 * InitializeComponent prepares the starting rifle and the chain of bones that carries it;
 * BeginPlay then subscribes to the owner's health, bones, attitude and movement. Death or the loss
 * of a carrying bone leads to DropWeapon, which replaces the weapon with a loot item.
 * CurrentAIRifle is the weapon seen as an AI rifle, and is null for other weapon kinds.
 */
#include "Characters/Components/AI/AIWeaponComponent.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "Kismet/GameplayStatics.h"
#include "Math/UnrealMathUtility.h"
#include "Player/FPPCharacter.h"
#include "Player/Vision/PlayerHighlightObjectComponent.h"
#include "TimerManager.h"
#include "Weapons/Firearms/AIRifle.h"
#include "Weapons/Loot/LootItemActor.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Weapon.h"

// DropWeapon compares this scheme with Scripts to decide whether forced shooting has to be stopped
// first.
UAIWeaponComponent::UAIWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponControlScheme = EGameplaySystemControlScheme::AI;
}

void UAIWeaponComponent::InitializeComponent()
{
	Super::InitializeComponent();
	CurrentAIRifle = Cast<AAIRifle>(GetCurrentWeapon());
	if (CurrentAIRifle.IsValid())
	{
		BindRifleReloading(true);
		ApplyRifleOverrideParams();
	}

	WeaponBoneChain.Reset();
	const USkeletalMeshComponent* Mesh = WeaponAttachPoint.IsNone() ? nullptr : GetComponentByNameOrClass<USkeletalMeshComponent>(GetOwner());
	if (Mesh)
	{
		// Walks from the bone holding the weapon up to the root, for example hand, forearm, upper
		// arm, spine, pelvis. The root's parent is None, which ends the loop. With no attach point
		// or mesh the chain stays empty, and no bone loss drops the weapon.
		for (FName Bone = Mesh->GetSocketBoneName(WeaponAttachPoint); !Bone.IsNone(); Bone = Mesh->GetParentBone(Bone))
		{
			WeaponBoneChain.Add(Bone);
		}
	}
}

void UAIWeaponComponent::BeginPlay()
{
	Super::BeginPlay();
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	if (UHealthComponent* Health = Owner->FindComponentByClass<UHealthComponent>())
	{
		Health->OnDeath.AddUniqueDynamic(this, &UAIWeaponComponent::OnOwnerDeath);
		if (UAiHealthComponent* AiHealth = Cast<UAiHealthComponent>(Health))
		{
			AiHealth->OnFaintStart.AddUniqueDynamic(this, &UAIWeaponComponent::OnFainted);
			AiHealth->OnGetUpAnimationFinished.AddUniqueDynamic(this, &UAIWeaponComponent::OnFaintEnd);
		}
	}
	if (UDestructibleBonesComponent* Bones = Owner->FindComponentByClass<UDestructibleBonesComponent>())
	{
		Bones->OnBoneDestruction.AddUniqueDynamic(this, &UAIWeaponComponent::OnBoneDestruction);
	}
	if (UAIComponent* AI = Owner->FindComponentByClass<UAIComponent>())
	{
		// Attitude and movement style are read once here because their events report just later
		// changes.
		bIsAggressive = AI->AIParams.AiAttitude == EAIAttitude::AGGRESSIVE;
		AI->OnAttitudeChanged.AddUniqueDynamic(this, &UAIWeaponComponent::OnAIAttitudeChanged);
	}
	if (UBaseMovementComponent* Movement = Owner->FindComponentByClass<UBaseMovementComponent>())
	{
		CurrentMovementStyle = Movement->GetMovementStyle_Implementation();
		Movement->OnMovementStyleChanged.AddUniqueDynamic(this, &UAIWeaponComponent::OnMovementStyleChanged);
	}
	// Cached so that the reload check need not search the owner each time. Components added to the
	// owner afterwards are not in the list.
	CommonActionComponents.Reset();
	for (UActorComponent* Component : GetAICommonActionComponents(Owner))
	{
		CommonActionComponents.Add(Component);
	}
}

// Looks up the rifle's exact class, so an entry for a parent class does not apply to its
// subclasses. A matching entry overwrites all the fields below, including those left at their
// defaults, so it has to be filled in completely.
void UAIWeaponComponent::ApplyRifleOverrideParams()
{
	AAIRifle* Rifle = CurrentAIRifle.Get();
	const FAIRifleInstanceParams* Override = Rifle ? RifleOverrideParams.Find(Rifle->GetClass()) : nullptr;
	if (!Override)
	{
		return;
	}
	FAIRifleParameters& Config = Rifle->AIWeaponConfig;
	Config.ShootingTypeEnum = Override->ShootingTypeEnum;
	Config.ProjectileActorClass = Override->ProjectileActorClass;
	Config.FakeProjectileClass = Override->ProjectileActorClass.Get();
	Config.bAutomaticReload = Override->bAutomaticReload;
	Config.AIDifficultySettings = Override->AIDifficultySettings;
	Config.MinBurstTimeAI = Override->MinBurstTimeAI;
	Config.MaxBurstTimeAI = Override->MaxBurstTimeAI;
	Config.MinIdleTimeAI = Override->MinIdleTimeAI;
	Config.MaxIdleTimeAI = Override->MaxIdleTimeAI;
}

void UAIWeaponComponent::BindRifleReloading(bool bBind)
{
	AAIRifle* Rifle = CurrentAIRifle.Get();
	if (!Rifle)
	{
		return;
	}
	if (bBind)
	{
		Rifle->OnRifleReloading.AddUniqueDynamic(this, &UAIWeaponComponent::OnRifleReloading);
	}
	else
	{
		Rifle->OnRifleReloading.RemoveDynamic(this, &UAIWeaponComponent::OnRifleReloading);
	}
}

void UAIWeaponComponent::StartShooting()
{
	// Only an aggressive AI opens fire through its holder.
	if (bIsAggressive)
	{
		Super::StartShooting();
	}
}

// The base call comes first so that GetCurrentWeapon returns the new weapon. If that is no AI
// rifle, the cast gives null and the binding does nothing.
void UAIWeaponComponent::EquipWeapon()
{
	Super::EquipWeapon();
	CurrentAIRifle = Cast<AAIRifle>(GetCurrentWeapon());
	BindRifleReloading(true);
}

// Unbinds before the base class puts the weapon away, so reload events raised from then on are not
// forwarded.
void UAIWeaponComponent::UnequipWeapon()
{
	BindRifleReloading(false);
	Super::UnequipWeapon();
}

// A crouching AI does not reload; otherwise the base class decides.
bool UAIWeaponComponent::ShouldReload() const
{
	return CurrentMovementStyle != EMovementStyle::CROUCH && Super::ShouldReload();
}

// One active action that refuses the AutomaticReload reaction is enough to block it. Inactive
// actions and components destroyed since BeginPlay are passed over.
bool UAIWeaponComponent::CanStartAutomaticReload() const
{
	for (const TWeakObjectPtr<UActorComponent>& Component : CommonActionComponents)
	{
		const IAICommonActionInterface* Action = Cast<IAICommonActionInterface>(Component.Get());
		if (Action && Action->IsCommonActionActive() && !Action->CanReactDuringCommonAction(EAICommonActionReaction::AutomaticReload))
		{
			return false;
		}
	}
	return true;
}

void UAIWeaponComponent::OnCommonActionReaction(uint8 ReactionKind)
{
	AWeapon* Weapon = GetCurrentWeapon();
	if (CanReactDuringCommonAction(ReactionKind) && Weapon && IsReloading())
	{
		Weapon->InterruptReload();
	}
}

void UAIWeaponComponent::OnAIAttitudeChanged(EAIAttitude AIAttitude)
{
	bIsAggressive = AIAttitude == EAIAttitude::AGGRESSIVE;
	if (!bIsAggressive)
	{
		// Refusing new fire in StartShooting would not end a burst already running, so it is
		// stopped here.
		StopShooting(true);
	}
}

void UAIWeaponComponent::OnMovementStyleChanged(EMovementStyle NewStyle)
{
	CurrentMovementStyle = NewStyle;
}

void UAIWeaponComponent::OnRifleReloading(bool bIsReloading, bool bIsCurrentlyMoving)
{
	OnAIWeaponReload.Broadcast(bIsReloading, bIsCurrentlyMoving);
}

// Counterpart of OnFaintEnd: each suspend and deactivation here is undone there, so change the two
// together.
void UAIWeaponComponent::OnFainted()
{
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->SuspendWeapon();
	}
	Deactivate();
}

void UAIWeaponComponent::OnFaintEnd()
{
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->ResumeWeapon();
	}
	Activate(false);
}

void UAIWeaponComponent::OnOwnerDeath(APawn* /*Pawn*/)
{
	if (AAIRifle* Rifle = CurrentAIRifle.Get())
	{
		Rifle->StopMuzzleEffects();
	}
	if (bShouldDropWeaponOnDeath)
	{
		UWorld* World = GetWorld();
		// A delay of zero or less drops the weapon at once, as SetTimer would clear the timer
		// instead of firing it.
		if (TimeToTriggerDropWeapon <= 0.f || !World)
		{
			DropWeapon();
		}
		else
		{
			World->GetTimerManager().SetTimer(DropWeaponTimer, this, &UAIWeaponComponent::DropWeapon, TimeToTriggerDropWeapon, false);
		}
	}
	// From here on a bone destroyed on the body no longer triggers a drop; just the choice made
	// above counts.
	if (UDestructibleBonesComponent* Bones = GetOwner() ? GetOwner()->FindComponentByClass<UDestructibleBonesComponent>() : nullptr)
	{
		Bones->OnBoneDestruction.RemoveDynamic(this, &UAIWeaponComponent::OnBoneDestruction);
	}
}

void UAIWeaponComponent::OnBoneDestruction(FName Bone, EBoneRemovalActionType /*BoneRemovalActionType*/)
{
	// Losing any bone between the weapon and the root counts: a lost upper arm drops the weapon, a
	// lost bone of the other arm does not.
	if (!WeaponBoneChain.Contains(Bone))
	{
		return;
	}
	DropWeapon();
	if (UDestructibleBonesComponent* Bones = GetOwner() ? GetOwner()->FindComponentByClass<UDestructibleBonesComponent>() : nullptr)
	{
		Bones->OnBoneDestruction.RemoveDynamic(this, &UAIWeaponComponent::OnBoneDestruction);
	}
}

void UAIWeaponComponent::DropWeapon()
{
	AWeapon* Weapon = GetCurrentWeapon();
	UWorld* World = GetWorld();
	if (!Weapon || !World)
	{
		return;
	}
	APawn* OwnerPawn = Cast<APawn>(GetOwner());
	if (WeaponControlScheme == EGameplaySystemControlScheme::Scripts && OwnerPawn)
	{
		UGameplayScriptingFunctionLibrary::StopForcedShooting(OwnerPawn, false);
	}

	// Falls back to the plain loot actor when the configured class is unset or no ALootItemActor,
	// so the cast after spawning fits the class.
	UClass* LootClass = LootItemBaseClass && LootItemBaseClass->IsChildOf(ALootItemActor::StaticClass()) ? LootItemBaseClass.Get() : ALootItemActor::StaticClass();
	const FTransform Where = Weapon->WeaponMesh ? Weapon->WeaponMesh->GetComponentTransform() : Weapon->GetActorTransform();
	FActorSpawnParameters Params;
	// Spawns even where the item overlaps something, so a weapon dropped against a wall is not
	// lost.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
	ALootItemActor* Item = Cast<ALootItemActor>(World->SpawnActor(LootClass, &Where, Params));
	DroppedItem = Item;
	if (Item)
	{
		Item->SetItemClass(Weapon->WeaponEquivalent.Get());
		Item->UpdateAppearance();
		// A dropped weapon is gone once taken; it is no placed pickup the save must remember.
		Item->bHideWhenTaken = false;
		if (const AMyGameState* GameState = World->GetGameState<AMyGameState>())
		{
			// The multiplier table is read clamped: a short table never reads past its end.
			const TArray<float>& Multipliers = GameState->DifficultyModifiers.LootAmountMultiplier;
			const int32 Index = AMyGameState::GetDifficultyTableIndex(static_cast<int32>(AMyGameState::GetDifficultyLevel()), Multipliers.Num());
			const float Multiplier = Multipliers.IsValidIndex(Index) ? Multipliers[Index] : 1.f;
			// With 10 to 30 rounds, Extra is 0 to 20; an Extra of 7 and a multiplier of 0.5 give
			// 8.5, cut to 8. If the maximum lies below the minimum, Extra is 0 and the minimum
			// counts.
			const int32 Extra = AmmoToDropMax >= AmmoToDropMin ? FMath::RandRange(0, AmmoToDropMax - AmmoToDropMin) : 0;
			Item->WeaponAmmoAmount = static_cast<int32>((AmmoToDropMin + Extra) * Multiplier);
		}
		if (AFPPCharacter* Player = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerCharacter(this, 0)))
		{
			if (Player->ObjectHighlightShape)
			{
				Player->ObjectHighlightShape->AddHighlightObject(Item);
			}
		}
		FVector Velocity = FVector::ZeroVector;
		if (const ACharacter* Character = Cast<ACharacter>(GetOwner()))
		{
			if (const USkeletalMeshComponent* Mesh = Character->GetMesh())
			{
				Velocity = Mesh->GetPhysicsLinearVelocity(Mesh->GetSocketBoneName(WeaponAttachPoint));
			}
			// Caps the speed but keeps the direction: with a limit of 300, (600, 0, 0) becomes
			// (300, 0, 0).
			if (Velocity.Size() > MaxDropVelocity)
			{
				Velocity = Velocity.GetSafeNormal() * MaxDropVelocity;
			}
		}
		Item->ItemDrop(false, 400.f);
		if (USceneComponent* Root = Item->GetRootComponent())
		{
			Root->ComponentVelocity = Velocity;
		}
	}
	// Comes last because the transform and loot class are read from the weapon above. It also runs
	// when no item could be spawned.
	Weapon->Destroy();
	CurrentAIRifle = nullptr;
}
