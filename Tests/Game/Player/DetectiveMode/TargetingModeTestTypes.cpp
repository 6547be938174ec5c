/*
 * Builds the actors that the targeting tests place in their worlds, mostly by creating components
 * in constructors. A target is found through the component that carries the aim tag: the box by
 * default, or the skeletal body where the socket target moves the tag. The box is drawn and blocks
 * traces, while the mesh only shows the outline. Components are wired before the parent class's
 * start-up code runs, so the order around the Super calls matters.
 */
#include "TargetingModeTestTypes.h"

#include "AI/MaterialOverrideComponent.h"
#include "AI/TargetingAimComponent.h"
#include "Animation/Skeleton.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "UObject/Package.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/PlayerTargetingWidget.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"
#include "Weapons/Firearms/ScopeComponent.h"

ATargetingTestGameMode::ATargetingTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The test fixtures fetch the targeting manager from this game state class.
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ATargetingTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

ATargetingTestPlayer::ATargetingTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrowerComponent"));
	// Set in the constructor so that the mode component already has a class when it makes its
	// widget at the start of play.
	PlayerTargetingModeComponent->TargetingWidgetClass = UPlayerTargetingWidget::StaticClass();
}

ATargetingTestTarget::ATargetingTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetBoxExtent(FVector(10.0, 10.0, 10.0));
	// Shape components are hidden in game by default, and a hidden box would not be drawn and so
	// would get no render time.
	Box->SetHiddenInGame(false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	SetRootComponent(Box);
	// The box stands for the target; what blocks its visibility: the world.
	Box->ComponentTags.Add(TEXT("TargettingAim"));
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	Mesh->SetupAttachment(Box);
	// Leaves the box as the target's one obstacle to a trace.
	Mesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Aim = CreateDefaultSubobject<UTargetingAimComponent>(TEXT("TargetingAim"));
	Aim->TargetingObjectType = {ObjectTypeQuery1, ObjectTypeQuery2};
	MaterialOverride = CreateDefaultSubobject<UMaterialOverrideComponent>(TEXT("MaterialOverride"));
}

ATargetingTestActivatedTarget::ATargetingTestActivatedTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Activation = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("Activation"));
	// With culling by distance off, the owner's state follows the tests' explicit calls and not
	// how far away the player is.
	Activation->OptimizationParams.bDistanceCulling = false;
}

ATargetingTestSocketTarget::ATargetingTestSocketTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The parent constructor tagged the box; the tag must go so that the body is the one component
	// that carries it.
	Box->ComponentTags.Empty();
	Body = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Body"));
	Body->SetupAttachment(Box);
	Body->ComponentTags.Add(TEXT("TargettingAim"));
}

void ATargetingTestSocketTarget::PostInitializeComponents()
{
	// Built once and shared by every later target. The collector does not see a static raw
	// pointer, so the skeleton and mesh are added to the root set to survive between worlds.
	static USkeletalMesh* Asset = nullptr;
	if (!Asset)
	{
		USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage(), TEXT("SKEL_TargetingTest"));
		FReferenceSkeleton& Bones = Skeleton->GetMutableReferenceSkeleton();
		Bones.AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		// Index 0 is the root added just before, so both offsets are relative to the body's
		// origin.
		Bones.AddRawBone(TEXT("inner"), 0, FTransform(FVector(0.0, -150.0, 0.0)));
		Bones.AddRawBone(TEXT("outer"), 0, FTransform(FVector(0.0, 100.0, 0.0)));
		Skeleton->AddToRoot();
		Asset = NewObject<USkeletalMesh>(GetTransientPackage(), TEXT("SK_TargetingTest"));
		Asset->SetSkeleton(Skeleton);
		Asset->AddToRoot();
	}
	// Assigned before the parent call so that the bones exist when the rest of the initialisation
	// runs.
	Body->SetSkeletalMesh(Asset);
	Super::PostInitializeComponents();
}

void ATargetingTestTarget::BeginPlay()
{
	// The actor's BeginPlay starts its components, so the mesh is handed over first and is known
	// to the override component by then.
	MaterialOverride->AddNewPrimitiveComponent(Mesh);
	Super::BeginPlay();
}

ATargetingTestWall::ATargetingTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Extents are half sizes: the wall is 10 thick along X and 400 by 400 across.
	Box->SetBoxExtent(FVector(5.0, 200.0, 200.0));
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	SetRootComponent(Box);
}

ATargetingTestScopeWeapon::ATargetingTestScopeWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Scope = CreateDefaultSubobject<UScopeComponent>(TEXT("Scope"));
}
