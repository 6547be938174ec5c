/*
 * Builds the actors, components and mesh that the AI pawn suite runs on, mostly by setting
 * defaults in constructors. Characters get their components at construction and their shared
 * three-socket body just before the base initializes components; derived characters and
 * controllers then adjust or extend what their base constructor made. Possession is left to the
 * caller, so a spawned pawn has no controller until one is given to it. Blocks and the listener
 * only record what happens to them, in containers that tests read afterwards.
 */
#include "AIPawnTestTypes.h"

#include "QuietAISenses.h"

#include "AI/AIGrenadeThrowControlComponent.h"
#include "Characters/Components/AI/DodgeComponent.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/TargetPointComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/SkeletalMesh.h"
#include "Player/FPPCharacter.h"
#include "UObject/Package.h"

// Builds the mesh on the first call and returns the same asset from then on, so pawns in later
// test worlds share it. It holds bones only, with no render geometry, which is enough for looking
// up sockets by bone name.
USkeletalMesh* AIPawnTestBody::Mesh()
{
	static USkeletalMesh* Asset = nullptr;
	if (!Asset)
	{
		USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage(), TEXT("SKEL_AIPawnTest"));
		FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
		// The root has to be added first: the other bones name index 0 as their parent, and their
		// offsets are relative to it.
		Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		// With the mesh 90 below the actor, an unrotated pawn has its head at 160 - 90 = 70 above
		// the actor's origin, its chest at 30 and its hand at 10.
		Bones.AddRawBone(TEXT("head"), 0, FTransform(Head));
		Bones.AddRawBone(TEXT("chest"), 0, FTransform(Chest));
		Bones.AddRawBone(TEXT("hand_r"), 0, FTransform(Hand));
		Skeleton->AddToRoot();
		Asset = NewObject<USkeletalMesh>(GetTransientPackage(), TEXT("SK_AIPawnTest"));
		Asset->SetSkeleton(Skeleton);
		// A plain static pointer does not keep an object alive for the garbage collector; without
		// the root set, Asset would dangle after a collection.
		Asset->AddToRoot();
	}
	return Asset;
}

AAIPawnTestGameMode::AAIPawnTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}

AAIPawnTestRifle::AAIPawnTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIWeaponConfig.bUseSpread = false;
	AIWeaponConfig.WeaponRange = 3000.f;
	WeaponRange = 3000.f;
	CurrentAmmoInClip = 20;
}

AAIPawnTestCharacter::AAIPawnTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	Weapons->InitialWeaponClass = AAIPawnTestWeapon::StaticClass();
	SecondWeapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("SecondWeaponComponent"));
	SecondWeapons->InitialWeaponClass = AAIPawnTestWeapon::StaticClass();
	LookAt = CreateDefaultSubobject<ULookAtComponent>(TEXT("LookAtComponent"));
	LookAt->bAllowActorRotation = true;
	LookAt->EyesSocketName = TEXT("head");
	LookAt->LookAtMeSocket = TEXT("chest");
	GrenadeSocketName = TEXT("hand_r");
	GetMesh()->SetRelativeLocation(AIPawnTestBody::MeshOffset);
	AIControllerClass = AAIPawnTestController::StaticClass();
	// Spawning alone creates no controller, so the fixture can choose the controller class, or
	// none, and set the team before possession.
	AutoPossessAI = EAutoPossessAI::Disabled;
}

void AAIPawnTestCharacter::PostInitializeComponents()
{
	// The body before the base looks for its components, so the mesh has bones at once.
	GetMesh()->SetSkeletalMesh(AIPawnTestBody::Mesh());
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	Super::PostInitializeComponents();
}

AAIPawnTestPlainCharacter::AAIPawnTestPlainCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The base constructor has already created LookAt and allowed rotation, so this overrides its
	// value.
	LookAt->bAllowActorRotation = false;
}

AAIPawnTestTargetCharacter::AAIPawnTestTargetCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	TargetPoints = CreateDefaultSubobject<UTargetPointComponent>(TEXT("TargetPoints"));
	// This reference must be filled before the next element is added, since growing the array may
	// move its elements and invalidate it.
	FTargetPointsElement& Humanoids = TargetPoints->TargetPointsList.AddDefaulted_GetRef();
	Humanoids.AIType = EAIType::Humanoid;
	Humanoids.TargetPointSocketNames = {TEXT("head"), TEXT("chest")};
	Humanoids.bRandomPriority = true;
	FTargetPointsElement& Others = TargetPoints->TargetPointsList.AddDefaulted_GetRef();
	Others.AIType = EAIType::Default;
	Others.TargetPointSocketNames = {TEXT("hand_r")};
}

AAIPawnTestCoverCharacter::AAIPawnTestCoverCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Cover = CreateDefaultSubobject<UCoverComponent>(TEXT("CoverComponent"));
}

AAIPawnTestController::AAIPawnTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GrenadeThrowControl = CreateDefaultSubobject<UAIGrenadeThrowControlComponent>(TEXT("GrenadeThrowControl"));
}

void AAIPawnTestController::PostInitializeComponents()
{
	// This runs while the controller is being spawned, so the senses are quieted before the
	// fixture calls Possess.
	Super::PostInitializeComponents();
	QuietAISenses(*this);
}

AAIPawnTestDodgeController::AAIPawnTestDodgeController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Dodge = CreateDefaultSubobject<UDodgeComponent>(TEXT("DodgeComponent"));
}

AAIPawnTestGrenade::AAIPawnTestGrenade(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DamageParams.InnerRadius = 100.f;
	DamageParams.OuterRadius = 200.f;
	DamageType = UAIPawnTestDamageType::StaticClass();
}

// Outlives each test world, so names would carry over between tests if the fixture's SetUp did not
// empty it. Strings stay readable after their actors are gone.
TArray<FString> AAIPawnTestBlock::DestroyedNames;

AAIPawnTestBlock::AAIPawnTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
}

void AAIPawnTestBlock::Destroyed()
{
	// Recorded before the base announces the destruction, so a block destroyed in response is
	// listed after this one.
	DestroyedNames.Add(GetName());
	Super::Destroyed();
}

void UAIPawnTestListener::OnStance(EStance OldStance, EStance NewStance)
{
	// The third value shows whether the component stored the stance before announcing it: it
	// equals NewStance if so, OldStance if not. Without a watched component it is DEFAULT, which
	// looks the same as a real DEFAULT stance.
	Stances.Add(MakeTuple(OldStance, NewStance, Watched ? Watched->GetStance() : EStance::DEFAULT));
}

void UAIPawnTestListener::OnAnyDamage(AActor* /*DamagedActor*/, float /*Damage*/, const UDamageType* /*DamageType*/, AController* /*InstigatedBy*/,
	AActor* /*DamageCauser*/)
{
	// OnRadial appends "radial" to the same array, so the sequence tells which of the two events
	// was heard first.
	DamageOrder.Add(TEXT("any"));
}

void UAIPawnTestListener::OnGrenadeThrown(UAIGrenadeThrowControlComponent* /*Component*/)
{
	++GrenadesThrown;
}
