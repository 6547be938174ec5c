/*
 * Builds bodies for AI health tests without loading any asset. The character gets the project's
 * mesh and movement classes, a health component and a weapon holder, and the listener binds itself
 * to the health component's ragdoll, faint, get-up and heavy hit events. The assets are made in
 * code: a four-bone skeleton, a physics asset with spheres on three of the bones, and a mesh that
 * ties the two together. Sequences and montages made afterwards use that same skeleton, so the
 * constructor has to have run first.
 */
#include "AIBodyTestTypes.h"

#include "AI/BaseAIController.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Math/RotationMatrix.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PhysicsEngine/SkeletalBodySetup.h"

// The classes are exchanged in the initializer because ACharacter creates its mesh and movement in
// its own constructor; in the body it would be too late.
AAIBodyTestCharacter::AAIBodyTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMySkeletalMeshComponent>(ACharacter::MeshComponentName)
				.SetDefaultSubobjectClass<UBaseMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	Health = CreateDefaultSubobject<UAIBodyTestHealthComponent>(TEXT("HealthComponent"));
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	// Puts the root bone at the foot of the capsule. The pelvis, 95 above the root, is then 7
	// above the actor's location.
	GetMesh()->SetRelativeLocation(FVector(0.0, 0.0, -88.0));
	GetMesh()->SetGenerateOverlapEvents(false);
	AIControllerClass = ABaseAIController::StaticClass();
}

AAIBodyTestBlock::AAIBodyTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

// Call it once per health component, as AddDynamic does not accept the same binding twice.
void UAIBodyTestListener::Listen(UAiHealthComponent* Health)
{
	Health->OnStartRagdoll.AddDynamic(this, &UAIBodyTestListener::OnStartRagdoll);
	Health->OnRagdollEnd.AddDynamic(this, &UAIBodyTestListener::OnRagdollEnd);
	Health->OnFaintEnd.AddDynamic(this, &UAIBodyTestListener::OnFaintEnd);
	Health->OnGetUpAnimationFinished.AddDynamic(this, &UAIBodyTestListener::OnGetUpFinished);
	Health->OnHeavyHitAnimationStarted.AddDynamic(this, &UAIBodyTestListener::OnHeavyHit);
	Health->BroadcastBeforeRagdollData.AddDynamic(this, &UAIBodyTestListener::OnBeforeRagdollData);
}

// The bone's X axis points up and its Y axis forward. Child bones are offset along X, so the spine
// stands at 95 + 25 = 120 and the head at 155.
FRotator FAIBodyTestAssets::PelvisStanding()
{
	return FRotationMatrix::MakeFromXY(FVector(0.0, 0.0, 1.0), FVector(1.0, 0.0, 0.0)).Rotator();
}

// The body lies along X with the bone's Y axis, its front, turned up; face down, both axes are
// reversed.
FRotator FAIBodyTestAssets::PelvisFaceUp()
{
	return FRotationMatrix::MakeFromXY(FVector(1.0, 0.0, 0.0), FVector(0.0, 0.0, 1.0)).Rotator();
}

FRotator FAIBodyTestAssets::PelvisFaceDown()
{
	return FRotationMatrix::MakeFromXY(FVector(-1.0, 0.0, 0.0), FVector(0.0, 0.0, -1.0)).Rotator();
}

FAIBodyTestAssets::FAIBodyTestAssets()
{
	Keeper.Reset(NewObject<UObject>(GetTransientPackage(), UObject::StaticClass()));
	Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
	FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
	// Parents are given by index, so each bone must be added after its parent.
	Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	Bones.AddRawBone(TEXT("pelvis"), 0, FTransform(PelvisStanding(), FVector(0.0, 0.0, 95.0)));
	Bones.AddRawBone(TEXT("spine"), 1, FTransform(FVector(25.0, 0.0, 0.0)));
	Bones.AddRawBone(TEXT("head"), 2, FTransform(FVector(35.0, 0.0, 0.0)));
	Ragdoll.Reset(NewObject<UPhysicsAsset>(GetTransientPackage()));
	const TPair<const TCHAR*, float> Spheres[] = {{TEXT("pelvis"), 10.f}, {TEXT("spine"), 10.f}, {TEXT("head"), 10.f}};
	for (const TPair<const TCHAR*, float>& Sphere : Spheres)
	{
		Ragdoll->AddBodySetup(FName(Sphere.Key))->AggGeom.SphereElems.Add(FKSphereElem(Sphere.Value));
	}
	Ragdoll->AddConstraint(TEXT("spine"), TEXT("pelvis"));
	Ragdoll->AddConstraint(TEXT("head"), TEXT("spine"));
	Mesh.Reset(NewObject<USkeletalMesh>(GetTransientPackage()));
	Mesh->SetSkeleton(Skeleton.Get());
	Mesh->SetPhysicsAsset(Ragdoll.Get());
}

UAnimSequence* FAIBodyTestAssets::MakeSequence(float Length, const FRotator& PelvisRotation, double SpinePitch) const
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(Keeper.Get());
	Sequence->SetSkeleton(Skeleton.Get());
	Sequence->SequenceLength = Length;
	FAnimBoneTrack& Pelvis = Sequence->BoneTracks.AddDefaulted_GetRef();
	Pelvis.BoneName = TEXT("pelvis");
	// A single key holds the pelvis in one pose for the whole sequence, while the spine pitches
	// from zero to SpinePitch.
	Pelvis.Keys = {{0.f, PelvisRotation}};
	FAnimBoneTrack& Spine = Sequence->BoneTracks.AddDefaulted_GetRef();
	Spine.BoneName = TEXT("spine");
	Spine.Keys = {{0.f, FRotator::ZeroRotator}, {Length, FRotator(SpinePitch, 0.0, 0.0)}};
	return Sequence;
}

UAnimMontage* FAIBodyTestAssets::MakeMontage(UAnimSequence* Sequence, float BlendIn, float BlendOut) const
{
	UAnimMontage* Montage = NewObject<UAnimMontage>(Keeper.Get());
	Montage->SetSkeleton(Skeleton.Get());
	FSlotAnimationTrack& Track = Montage->SlotAnimTracks.AddDefaulted_GetRef();
	FAnimSegment& Segment = Track.AnimTrack.AnimSegments.AddDefaulted_GetRef();
	Segment.AnimReference = Sequence;
	// The segment plays the whole sequence, which must not be null and needs its length set
	// already.
	Segment.AnimEndTime = Sequence->GetPlayLength();
	Montage->BlendIn.SetBlendTime(BlendIn);
	Montage->BlendOut.SetBlendTime(BlendOut);
	// Comes last, when the segment and the blend times are in place.
	Montage->PostLoadSetup();
	return Montage;
}
