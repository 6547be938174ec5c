/*
 * Builds the fixture the bone tests run on: a live world, a skeletal mesh made in code, and a
 * character whose health component receives the damage. A scene creates the world first, then the
 * mesh assets and the event recorder. Tests spawn a character, register a bone component on it,
 * let the recorder listen, deal damage with Hit or Blast and then read the mesh and the recorder.
 * Blasts may need further frames, which StepUntil supplies.
 */
#include "BonesTestTypes.h"

#include "Animation/AnimInstance.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/Bones/DamageableBonesComponent.h"
#include "Characters/Components/Bones/DestructibleBonesComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/DamageEvents.h"
#include "Engine/HitResult.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DamageType.h"
#include "Interaction/DestructibleManager.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PhysicsEngine/SkeletalBodySetup.h"
#include "Player/FPPCharacter.h"

ABonesTestGameMode::ABonesTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// GetManager searches this state for the destructible manager, and GetPlayer returns a
	// controller of the class below.
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}

ABonesTestCharacter::ABonesTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
	// The subobject name matters: bone sets list weapon holders by it, as in WeaponComponentsNames
	// = {"LeftGun"}.
	LeftGun = CreateDefaultSubobject<UWeaponComponent>(TEXT("LeftGun"));
	RightGun = CreateDefaultSubobject<UWeaponComponent>(TEXT("RightGun"));
	// Game trace channels start at 14, so the ninth is 14 + 8 = 22.
	GetCapsuleComponent()->SetCollisionResponseToChannel(ECC_GameTraceChannel9, ECR_Ignore);
	// Puts the mesh origin at the capsule's foot: a character spawned at Z 88 has its mesh at
	// world Z 0 and its head at 160.
	GetMesh()->SetRelativeLocation(FVector(0.0, 0.0, -88.0));
}

void UBonesTestRecorder::Listen(UDamageableBonesComponent* Component)
{
	Component->OnBoneDamaged.AddDynamic(this, &UBonesTestRecorder::OnBoneDamaged);
}

void UBonesTestRecorder::Listen(UDestructibleBonesComponent* Component)
{
	Component->OnBoneDestruction.AddDynamic(this, &UBonesTestRecorder::OnBoneDestruction);
}

FBonesTestAssets::FBonesTestAssets()
{
	// The strong pointers keep these transient objects from garbage collection while the scene
	// lives.
	Skeleton.Reset(NewObject<USkeleton>(GetTransientPackage()));
	FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
	// Parents are given by index in the order added (0 root, 1 pelvis, 2 spine), so reordering
	// these lines rewires the skeleton. Offsets are relative to the parent: the head ends at 90 +
	// 40 + 30 = 160, a leg at 90 - 40 = 50.
	Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
	Bones.AddRawBone(TEXT("pelvis"), 0, FTransform(FVector(0.0, 0.0, 90.0)));
	Bones.AddRawBone(TEXT("spine"), 1, FTransform(FVector(0.0, 0.0, 40.0)));
	Bones.AddRawBone(TEXT("head"), 2, FTransform(FVector(0.0, 0.0, 30.0)));
	Bones.AddRawBone(TEXT("head_dmg"), 2, FTransform(FVector(0.0, 0.0, 45.0)));
	Bones.AddRawBone(TEXT("jaw"), 2, FTransform(FVector(10.0, 0.0, 22.0)));
	Bones.AddRawBone(TEXT("arm_l"), 2, FTransform(FVector(0.0, 30.0, 0.0)));
	Bones.AddRawBone(TEXT("arm_r"), 2, FTransform(FVector(0.0, -30.0, 0.0)));
	Bones.AddRawBone(TEXT("leg_l"), 1, FTransform(FVector(0.0, 15.0, -40.0)));
	Bones.AddRawBone(TEXT("leg_r"), 1, FTransform(FVector(0.0, -15.0, -40.0)));

	Bodies.Reset(NewObject<UPhysicsAsset>(GetTransientPackage()));
	// Child and parent body; the pelvis has none because root carries no body.
	const TPair<const TCHAR*, const TCHAR*> Jointed[] = {{TEXT("pelvis"), nullptr}, {TEXT("spine"), TEXT("pelvis")}, {TEXT("head"), TEXT("spine")},
		{TEXT("jaw"), TEXT("spine")}, {TEXT("arm_l"), TEXT("spine")}, {TEXT("arm_r"), TEXT("spine")}, {TEXT("leg_l"), TEXT("pelvis")},
		{TEXT("leg_r"), TEXT("pelvis")}};
	for (const TPair<const TCHAR*, const TCHAR*>& Bone : Jointed)
	{
		Bodies->AddBodySetup(FName(Bone.Key))->AggGeom.SphereElems.Add(FKSphereElem(8.f));
	}
	// A second pass, so both bodies of a joint exist before it is added.
	for (const TPair<const TCHAR*, const TCHAR*>& Bone : Jointed)
	{
		if (Bone.Value)
		{
			Bodies->AddConstraint(FName(Bone.Key), FName(Bone.Value));
		}
	}
	Mesh.Reset(NewObject<USkeletalMesh>(GetTransientPackage()));
	Mesh->SetSkeleton(Skeleton.Get());
	Mesh->SetPhysicsAsset(Bodies.Get());
}

namespace BonesTestTypesPrivate
{
	FTestWorldOptions SceneOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ABonesTestGameMode::StaticClass();
		return Options;
	}
}

// World is declared first and so is built before Assets and Recorder.
FBonesScene::FBonesScene()
	: World(BonesTestTypesPrivate::SceneOptions())
	, Recorder(NewObject<UBonesTestRecorder>(GetTransientPackage()))
{
}

AController* FBonesScene::GetPlayer() const
{
	return GetWorld() ? GetWorld()->GetFirstPlayerController() : nullptr;
}

UDestructibleManager* FBonesScene::GetManager() const
{
	const AGameStateBase* State = GetWorld() ? GetWorld()->GetGameState() : nullptr;
	return State ? State->FindComponentByClass<UDestructibleManager>() : nullptr;
}

ABonesTestCharacter* FBonesScene::SpawnCharacter(const FVector& Location)
{
	FActorSpawnParameters Params;
	// Tests may spawn two characters at the same spot, so overlap must not block the second.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	ABonesTestCharacter* Character = World.Spawn<ABonesTestCharacter>(ABonesTestCharacter::StaticClass(), FTransform(Location), Params);
	if (!Character)
	{
		return nullptr;
	}
	Character->GetCharacterMovement()->GravityScale = 0.f;
	Character->GetCharacterMovement()->DisableMovement();
	USkeletalMeshComponent* Mesh = Character->GetMesh();
	// The plain instance plays no animation, leaving the bones in the reference pose whose
	// positions the tests rely on.
	Mesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	Mesh->SetSkeletalMesh(Assets.Mesh.Get());
	// One frame in: blasts step at the world's last frame time, which a world that never ticked
	// does not have.
	World.Step();
	return Character;
}

// Calls the health component directly, without a trace. The category stays Projectile even when
// Type is an explosive one.
void FBonesScene::Hit(ABonesTestCharacter* Victim, FName Bone, float Damage, AController* Instigator, const UDamageType* Type)
{
	USkeletalMeshComponent* Mesh = Victim->GetMesh();
	FDamageInfo Info;
	Info.Damage = Damage;
	Info.InstigatedBy = Instigator;
	Info.HitComponent = Mesh;
	Info.BoneName = Bone;
	Info.HitLocation = Mesh->GetBoneLocation(Bone);
	Info.DamageType = Type ? Type : GetDefault<UDamageType>();
	Info.bPointDamage = true;
	Info.DamageCategory = EWeaponDamageCategory::Projectile;
	Info.DamagedActor = Victim;
	Victim->Health->OnTakeDamage(Info);
}

void FBonesScene::Blast(ABonesTestCharacter* Victim, const FVector& Origin, float BaseDamage, float MinimumDamage, float Radius)
{
	FRadialDamageEvent Event;
	Event.DamageTypeClass = UDamageType::StaticClass();
	Event.Origin = Origin;
	// Full damage holds to half the radius, then falls linearly to the minimum. With 100, 50 and
	// radius 45, the engine's formula gives about 61 at distance 40.
	Event.Params = FRadialDamageParams(BaseDamage, MinimumDamage, Radius * 0.5f, Radius, 1.f);
	FHitResult& Reached = Event.ComponentHits.AddDefaulted_GetRef();
	Reached.Component = Victim->GetMesh();
	// This is the mesh origin, not the bone nearest the blast.
	Reached.ImpactPoint = Victim->GetMesh()->GetComponentLocation();
	Victim->Health->TakeDamage(BaseDamage, Event, nullptr, nullptr);
}

int32 FBonesScene::StepUntil(const TFunction<bool()>& Done, int32 MaxFrames)
{
	int32 Frames = 0;
	// Done is tested before stepping, so 0 means it already held. A result of MaxFrames doesn't
	// tell whether it was met on the last frame; callers check the condition themselves.
	while (!Done() && Frames < MaxFrames)
	{
		World.Step();
		++Frames;
	}
	return Frames;
}
