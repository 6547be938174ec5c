/*
 * Builds everything the suite plays with in code: the actors create their components in their
 * constructors, and the assets are transient objects sharing one skeleton. The listener binds to a
 * door's delegates and appends to its arrays, which a test reads after advancing the world. A test
 * sets the listener's World and CoverAnnouncements itself.
 */
#include "CoverNotifiesTestTypes.h"

#include "AI/Covers/CoverComponent.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Interaction/BreachableComponent.h"
#include "Interaction/BreachingComponent.h"
#include "Weapons/FPPWeaponComponent.h"

// The components exist once construction ends, so a deferred spawn can configure them before
// FinishSpawning.
ACoverNotifyTestCharacter::ACoverNotifyTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Cover = CreateDefaultSubobject<UCoverNotifyTestCoverComponent>(TEXT("CoverComponent"));
	Breaching = CreateDefaultSubobject<UBreachingComponent>(TEXT("BreachingComponent"));
	Locomotion = CreateDefaultSubobject<UALSComponent>(TEXT("ALSComponent"));
	Weapons = CreateDefaultSubobject<UFPPWeaponComponent>(TEXT("WeaponComponent"));
}

ABreachTestDoor::ABreachTestDoor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("DoorMesh"));
	// The root carries the actor's transform; without one the door could not take its spawn
	// location.
	SetRootComponent(Mesh);
	Breachable = CreateDefaultSubobject<UBreachableComponent>(TEXT("Breachable"));
}

void UBreachTestListener::HandleHit(bool bBreachedFrontside)
{
	// World seconds, so a test subtracts its own start time; without a World the time is 0.
	Hits.Add({bBreachedFrontside, World ? World->GetTimeSeconds() : 0.0});
}

void UBreachTestListener::HandleEnded(bool bBreachedFrontside)
{
	Ends.Add({bBreachedFrontside, World ? World->GetTimeSeconds() : 0.0});
}

void UBreachTestListener::Listen(UBreachableComponent* Breachable)
{
	// Events of several doors land in the same arrays, with nothing to tell the doors apart.
	Breachable->OnBreachedAnimHit.AddDynamic(this, &UBreachTestListener::HandleHit);
	Breachable->OnBreachedAnimEnded.AddDynamic(this, &UBreachTestListener::HandleEnded);
}

FCoverNotifyTestAssets::FCoverNotifyTestAssets()
{
	Keeper.Reset(NewObject<UObject>(GetTransientPackage(), UObject::StaticClass()));
	Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
	FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
	// The root goes first because the feet name it as parent by index 0. Their Y of -15 and 15
	// give the step length of 30 that the foot tests expect.
	Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	Bones.AddRawBone(TEXT("ik_foot_l"), 0, FTransform(FVector(0.0, -15.0, 10.0)));
	Bones.AddRawBone(TEXT("ik_foot_r"), 0, FTransform(FVector(0.0, 15.0, 10.0)));
	Mesh.Reset(NewObject<USkeletalMesh>(GetTransientPackage()));
	Mesh->SetSkeleton(Skeleton.Get());
}

UAnimMontage* FCoverNotifyTestAssets::MakeMontage(const TCHAR* Name, float Length, const TCHAR* Slot) const
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(Keeper.Get());
	// Needed before the montage is created, which takes its skeleton from the sequence.
	Sequence->SetSkeleton(Skeleton.Get());
	Sequence->SequenceLength = Length;
	UAnimMontage* Montage = UAnimMontage::CreateSlotAnimationAsDynamicMontage(Keeper.Get(), Sequence, FName(Slot), 0.f, 0.f);
	// Name must be free within Keeper: Rename fails on a name already held under the same outer.
	Montage->Rename(Name);
	return Montage;
}

void UBreachTestListener::OnCoverStateChanged(ECoverActionState /*NewState*/)
{
	// The counter belongs to the caller, who must clear the pointer before the counter goes out of
	// scope.
	if (CoverAnnouncements)
	{
		++*CoverAnnouncements;
	}
}
