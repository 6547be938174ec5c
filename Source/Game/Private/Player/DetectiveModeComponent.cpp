/*
 * Keeps the on/off flag of detective mode, with both ways of leaving the mode ending in
 * DeactivateMode. BeginPlay fills the enemy panel and tells the panel in use which widget
 * component it belongs to; UninitializeComponent stops timers and takes the mode's screen effects
 * out of the view.
 */
#include "Player/DetectiveModeComponent.h"

#include "Blueprint/UserWidget.h"
#include "Components/WidgetComponent.h"
#include "Core/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "HUD/EnemyInfo.h"
#include "HUD/HUDWidget.h"
#include "Player/LightweightPostProcess.h"
#include "TimerManager.h"

UDetectiveModeComponent::UDetectiveModeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the engine never calls UninitializeComponent, and the clean-up there would
	// not run.
	bWantsInitializeComponent = true;
}

void UDetectiveModeComponent::SetDetectiveModeActiveState(bool bActive)
{
	if (bActive)
	{
		bDetectiveModeActive = true;
	}
	else
	{
		DeactivateMode(false, false);
	}
}

void UDetectiveModeComponent::DeactivateMode(bool /*bForced*/, bool /*bBrutallyForced*/)
{
	bDetectiveModeActive = false;
}

void UDetectiveModeComponent::BeginPlay()
{
	Super::BeginPlay();

	UWorld* World = GetWorld();
	if (World)
	{
		// Without a panel class Panel is null, and SetWidget then empties the widget component.
		UUserWidget* Panel = WidgetComponentEnemyInfoClass ? CreateWidget<UUserWidget>(World, WidgetComponentEnemyInfoClass.Get()) : nullptr;
		if (WidgetComponentEnemyInfo)
		{
			WidgetComponentEnemyInfo->SetWidget(Panel);
		}
	}

	// The HUD's own panel is linked in corner mode, otherwise the widget just created, provided it
	// is a UEnemyInfo.
	if (bShowEnemyInfoInCorner)
	{
		UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this);
		if (HUD && HUD->EnemyInfo)
		{
			HUD->EnemyInfo->ParentComponent = WidgetComponentEnemyInfo;
		}
	}
	else if (UEnemyInfo* Info = WidgetComponentEnemyInfo ? Cast<UEnemyInfo>(WidgetComponentEnemyInfo->GetWidget()) : nullptr)
	{
		Info->ParentComponent = WidgetComponentEnemyInfo;
	}
}

void UDetectiveModeComponent::UninitializeComponent()
{
	UWorld* World = GetWorld();
	if (World)
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	// The class default object and editor worlds are left alone.
	if (!HasAnyFlags(RF_ClassDefaultObject) && World && World->IsGameWorld())
	{
		for (ULightweightPostProcess* PostProcess : DetectiveModeLevelPostProcesses)
		{
			if (PostProcess)
			{
				PostProcess->Remove();
			}
		}
		for (ULightweightPostProcess* PostProcess : {EnterDetectiveModePostProcess.Get(), ForceDetectiveModePostProcess.Get(), LeaveDetectiveModePostProcess.Get(),
				 ActiveDetectiveModeEffectPostProcess.Get(), CameraZoomModePostProcess.Get()})
		{
			if (PostProcess)
			{
				PostProcess->Remove();
			}
		}
	}
	Super::UninitializeComponent();
}
