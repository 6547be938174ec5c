#include "TargetingModeTestTypes.h"

#include "AI/MaterialOverrideComponent.h"
#include "AI/TargetingAimComponent.h"
#include "Components/BoxComponent.h"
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
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ATargetingTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

ATargetingTestPlayer::ATargetingTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrowerComponent"));
	PlayerTargetingModeComponent->TargetingWidgetClass = UPlayerTargetingWidget::StaticClass();
}

ATargetingTestTarget::ATargetingTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetBoxExtent(FVector(10.0, 10.0, 10.0));
	Box->SetHiddenInGame(false);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	SetRootComponent(Box);
	// The box stands for the target; what blocks its visibility: the world.
	Box->ComponentTags.Add(TEXT("TargettingAim"));
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	Mesh->SetupAttachment(Box);
	Mesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Aim = CreateDefaultSubobject<UTargetingAimComponent>(TEXT("TargetingAim"));
	Aim->TargetingObjectType = {ObjectTypeQuery1, ObjectTypeQuery2};
	MaterialOverride = CreateDefaultSubobject<UMaterialOverrideComponent>(TEXT("MaterialOverride"));
}

ATargetingTestActivatedTarget::ATargetingTestActivatedTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Activation = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("Activation"));
	Activation->OptimizationParams.bDistanceCulling = false;
}

void ATargetingTestTarget::BeginPlay()
{
	MaterialOverride->AddNewPrimitiveComponent(Mesh);
	Super::BeginPlay();
}

ATargetingTestWall::ATargetingTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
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
