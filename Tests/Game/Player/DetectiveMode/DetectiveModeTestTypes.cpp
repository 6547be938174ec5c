/*
 * Constructors and one interface method that give the suite a game mode, a player and a clue. The
 * game mode names the player class as its default pawn, so a world started with it spawns a player
 * already fitted with the extra components. The clue hands out whatever outline entries a test has
 * stored in it and logs the flag of each request.
 */
#include "DetectiveModeTestTypes.h"

#include "Components/BoxComponent.h"
#include "Components/SpotLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"

ADetectiveTestGameMode::ADetectiveTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ADetectiveTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

ADetectiveTestPlayer::ADetectiveTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrowerComponent"));
	DetectiveSpotlight = CreateDefaultSubobject<USpotLightComponent>(TEXT("DetectiveSpotlight"));
	DetectiveSpotlight->SetupAttachment(GetRootComponent());
	DetectiveSpotlight->ComponentTags.Add(TEXT("DetectiveSpotlight"));
	DetectiveSpotlight->SetVisibility(false);
	// One screen effect per detective level.
	DetectiveModeComponent->DetectiveModeLevelsData.SetNum(2);
}

ADetectiveTestClue::ADetectiveTestClue(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetBoxExtent(FVector(20.0, 20.0, 20.0));
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// All channels are set to ignore first and two are then opened again; in the reverse order the
	// box would block nothing.
	Box->SetCollisionResponseToAllChannels(ECR_Ignore);
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel13, ECR_Block);
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel10, ECR_Block);
	SetRootComponent(Box);
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	Mesh->SetupAttachment(Box);
	// Without collision on the mesh, a trace can hit the clue only through its box.
	Mesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void ADetectiveTestClue::GetOutlineData_Implementation(TArray<FDetectiveModeMeshData>& Data, bool bIgnoreAllConditions)
{
	ConditionsIgnored.Add(bIgnoreAllConditions);
	Data = OutlineEntries;
}
