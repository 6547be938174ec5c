/*
 * Assembles two actors whose components are already in place when they spawn, so component
 * initialisation alone enters the warm actor in the thermal registry and applies the viewer's
 * post-process.
 */
#include "PlayerVisionTestTypes.h"

#include "AI/MaterialOverrideComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Interaction/ThermalVisionObjectComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/Vision/PlayerThermalVisionMode.h"

AVisionTestWarmActor::AVisionTestWarmActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Body"));
	SetRootComponent(Body);
	Head = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Head"));
	Head->SetupAttachment(Body);
	Outline = CreateDefaultSubobject<UMaterialOverrideComponent>(TEXT("Outline"));
	Thermal = CreateDefaultSubobject<UThermalVisionObjectComponent>(TEXT("Thermal"));
}

AVisionTestThermalViewer::AVisionTestThermalViewer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ThermalVision = CreateDefaultSubobject<UPlayerThermalVisionMode>(TEXT("ThermalVision"));
	// Set in the constructor because initialisation squares it into the limit the component
	// reports: 1500 becomes 2250000. It also differs from the class default of 3000, so a test can
	// tell them apart.
	ThermalVision->MaxThermalVisionActiveDistance = 1500.0f;
	ThermalVision->ThermalVisionPostProcessData.bIsEnabled = true;
	ThermalVision->ThermalVisionPostProcessData.BlendWeight = 0.75f;
	ThermalVision->ThermalVisionPostProcessData.Priority = 2.0f;
}
