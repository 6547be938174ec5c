/*
 * Turns the holder's aim into a yes or no for planting and runs the plant itself. Each tick
 * UpdatePlantAim traces from the aim origin, moves the ghost and sets bCanBePlanted, which
 * StartShooting_Implementation reads on the next press. A press sets bPlanting, which freezes the
 * aim until OnPlantFinished clears it, called by the montage's end or directly when no montage is
 * active. The bomb item is taken at that end, not at the press.
 */
#include "Weapons/Projectiles/PlantableBombWeapon.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/WeaponComponent.h"
#include "CollisionQueryParams.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Weapons/Inventory/Backpack.h"

namespace PlantableBombWeaponPrivate
{
const FName WeaponTraceTag(TEXT("WeaponTrace"));
}

APlantableBombWeapon::APlantableBombWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GhostMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("GhostMesh"));
	GhostMesh->SetupAttachment(WeaponMesh);
	// The ghost is only a picture: it blocks nothing, and it starts hidden to match bGhostShown
	// being false.
	GhostMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	GhostMesh->SetHiddenInGame(true, true);
}

void APlantableBombWeapon::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// The ghost follows the aim of this frame: after everything has moved.
	SetTickGroup(TG_PostUpdateWork);
}

int32 APlantableBombWeapon::GetAmountOfItems() const
{
	const UBackpack* Backpack = UBackpack::GetFromWorldContext(this);
	// Without a backpack or a bomb class the count is 0, which also makes the weapon impossible to
	// equip.
	return Backpack && BombClass.Get() ? Backpack->GetItemsOfClassAmount(BombClass) : 0;
}

bool APlantableBombWeapon::CanBeEquipped_Implementation()
{
	return GetAmountOfItems() >= 1;
}

void APlantableBombWeapon::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UpdatePlantAim();
}

void APlantableBombWeapon::ShowGhost(bool bShow)
{
	// Recorded even without a ghost mesh, because UpdatePlantAim bases bCanBePlanted on this flag.
	bGhostShown = bShow;
	if (GhostMesh)
	{
		GhostMesh->SetHiddenInGame(!bShow, true);
	}
}

void APlantableBombWeapon::UpdatePlantAim()
{
	APawn* Holder = GetOwnerCharacter();
	if (!Holder)
	{
		return;
	}
	// Cleared before the checks below, so a weapon that is not in hand, not fully equipped or busy
	// planting keeps no permission from an earlier aim.
	bCanBePlanted = false;
	const UWeaponComponent* Weapons = GetOwnerWeaponComponent();
	UWorld* World = GetWorld();
	if (!World || !Weapons || Weapons->GetCurrentWeapon() != this || Weapons->WeaponEquipState != EWeaponEquipState::Equipped || bPlanting)
	{
		return;
	}
	const FVector Start = GetAimOrigin();
	const FVector End = Start + GetAimDirection() * double(PlantRange);
	FCollisionQueryParams Params(PlantableBombWeaponPrivate::WeaponTraceTag, true, this);
	Params.AddIgnoredActor(Holder);
	FHitResult Hit;
	const bool bHit = World->LineTraceSingleByChannel(Hit, Start, End, ECC_GameTraceChannel3, Params) && Hit.bBlockingHit;
	const AActor* HitActor = bHit ? Hit.GetActor() : nullptr;
	// A pawn stops the trace but is no surface to plant on, so it hides the ghost just as a miss
	// does.
	if (bHit && !Cast<APawn>(HitActor))
	{
		ShowGhost(true);
		if (GhostMesh)
		{
			// Sits one unit off the surface, with its X axis along the normal; the pitch of -90
			// that follows turns the mesh's Z axis outwards instead.
			GhostMesh->SetWorldTransform(FTransform(FVector(Hit.ImpactNormal).Rotation(), FVector(Hit.Location) + FVector(Hit.Normal), FVector::OneVector));
			GhostMesh->AddLocalRotation(FRotator(-90.0, 0.0, 0.0));
		}
		PlantedOnComponent = Hit.GetComponent();
	}
	else
	{
		ShowGhost(false);
	}
	const double NormalZ = Hit.ImpactNormal.Z;
	// A miss leaves the normal at zero, which would pass the range test, so the ghost must be
	// shown too. With a tolerance of 0.05, a wall with a Z of 0.03 passes, while a floor with 1.0
	// fails.
	bCanBePlanted = bGhostShown && -double(NormalTolerance) <= NormalZ && NormalZ <= double(NormalTolerance);
}

void APlantableBombWeapon::StartShooting_Implementation()
{
	if (bPlanting || GetAmountOfItems() < 1 || !bCanBePlanted)
	{
		return;
	}
	// Refuses further presses and stops the next tick from showing the ghost again.
	bPlanting = true;
	if (PlayWeaponAnimation(PlantAnim, 1.f, false) > 0.f)
	{
		PlayWeaponMeshAnimation(WeaponPlantAnim, false, 1.f);
	}
	APawn* Holder = GetOwnerCharacter();
	const USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Holder);
	UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr;
	UAnimMontage* Current = Anim ? Anim->GetCurrentActiveMontage() : nullptr;
	if (Current)
	{
		PlantEndedDelegate.BindUObject(this, &APlantableBombWeapon::OnPlantFinished);
		Anim->Montage_SetEndDelegate(PlantEndedDelegate, Current);
	}
	ShowGhost(false);
	if (UPawnInteractionComponent* Interaction = GetComponentByNameOrClass<UPawnInteractionComponent>(Holder))
	{
		Interaction->StartInteraction(true, false, false, nullptr, nullptr);
	}
	// Has to come after StartInteraction: OnPlantFinished calls StopInteraction, and the other way
	// round the interaction would stay started.
	if (!Current)
	{
		// Nothing plays: the plant is done at once.
		OnPlantFinished(nullptr, false);
	}
}

// Ignores both arguments, so an interrupted montage also ends the plant and uses an item.
void APlantableBombWeapon::OnPlantFinished(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
	bPlanting = false;
	if (UPawnInteractionComponent* Interaction = GetComponentByNameOrClass<UPawnInteractionComponent>(GetOwnerCharacter()))
	{
		Interaction->StopInteraction();
	}
	if (UBackpack* Backpack = UBackpack::GetFromWorldContext(this); Backpack && BombClass.Get())
	{
		Backpack->ConsumeItemsOfClass(BombClass, 1);
	}
}

float APlantableBombWeapon::Unequip_Implementation(bool bUseSpecialAnimation)
{
	if (bGhostShown)
	{
		ShowGhost(false);
	}
	return Super::Unequip_Implementation(bUseSpecialAnimation);
}
