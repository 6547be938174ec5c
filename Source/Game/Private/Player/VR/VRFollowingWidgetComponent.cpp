/*
 * Keeps one widget component gliding ahead of the camera while a widget is shown. BeginPlay
 * creates it hidden and leaves both ticks off; showing a widget turns them on and hiding turns
 * them off again. In each tick this component's yaw may jump to the camera's, and the widget then
 * eases towards a point ahead of it.
 */
#include "Player/VR/VRFollowingWidgetComponent.h"

#include "Blueprint/UserWidget.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/WidgetComponent.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstance.h"

UVRFollowingWidgetComponent::UVRFollowingWidgetComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// SetComponentTickEnabled has no effect on a component that can never tick, so this must be
	// set here.
	PrimaryComponentTick.bCanEverTick = true;
}

void UVRFollowingWidgetComponent::BeginPlay()
{
	Super::BeginPlay();
	SetComponentTickEnabled(false);
	PrimaryComponentTick.bTickEvenWhenPaused = true;

	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	FollowingWidgetComponent = NewObject<UWidgetComponent>(Owner, TEXT("FollowingWidgetComponent"));
	FollowingWidgetComponent->RegisterComponent();
	FollowingWidgetComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	FollowingWidgetComponent->SetVisibility(false);
	FollowingWidgetComponent->PrimaryComponentTick.bTickEvenWhenPaused = true;
	FollowingWidgetComponent->SetWorldScale3D(FVector(WidgetScale));
	FollowingWidgetComponent->SetDrawSize(WidgetDrawSize);
	if (OverridedUIMaterial)
	{
		FollowingWidgetComponent->SetMaterial(0, OverridedUIMaterial);
	}
	FollowingWidgetComponent->SetComponentTickEnabled(false);
}

void UVRFollowingWidgetComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (FollowingWidgetComponent)
	{
		UpdateFollowingWidget(DeltaTime);
	}
}

// A call while a widget is shown replaces it. The widget glides on from its last position instead
// of being placed at the goal first.
void UVRFollowingWidgetComponent::ShowWidgetOnFollowingComponent(UUserWidget* WidgetToShow)
{
	if (!FollowingWidgetComponent)
	{
		return;
	}
	bFollowingWidgetEnabled = true;
	FollowingWidgetComponent->SetWidget(WidgetToShow);
	FollowingWidgetComponent->SetVisibility(true);
	FollowingWidgetComponent->SetComponentTickEnabled(true);
	SetComponentTickEnabled(true);
}

void UVRFollowingWidgetComponent::HideWidgetOnFollowingComponent()
{
	if (!FollowingWidgetComponent)
	{
		return;
	}
	bFollowingWidgetEnabled = false;
	FollowingWidgetComponent->SetWidget(nullptr);
	FollowingWidgetComponent->SetVisibility(false);
	FollowingWidgetComponent->SetComponentTickEnabled(false);
	SetComponentTickEnabled(false);
}

void UVRFollowingWidgetComponent::UpdateFollowingWidget(float DeltaTime)
{
	if (const APlayerCameraManager* Camera = UGameplayStatics::GetPlayerCameraManager(this, 0))
	{
		const float CameraYaw = Camera->GetCameraRotation().Yaw;
		const FRotator Own = GetComponentRotation();
		// With a threshold of 30 and an own yaw of 0, a camera yaw of 25 changes nothing, while 35
		// turns the component to 35 at once. Pitch and roll are kept.
		if (FMath::Abs(CameraYaw - Own.Yaw) > AngleThreshold)
		{
			SetWorldRotation(FRotator(Own.Pitch, CameraYaw, Own.Roll));
		}
	}
	const FVector Origin = GetComponentLocation();
	const FVector Goal = Origin + GetForwardVector() * DistanceFromPlayer;
	// The step is a share of the remaining way: at speed 10 and a 0.02 s frame, 20 percent of it.
	// From 0.1 s on the widget lands on the goal.
	FollowingWidgetComponent->SetWorldLocation(
		FMath::VInterpTo(FollowingWidgetComponent->GetComponentLocation(), Goal, DeltaTime, InterpolationSpeed));
	// Points from the goal back to this component, so the widget's front looks at the player.
	const FRotator Facing = (Origin - Goal).Rotation();
	FollowingWidgetComponent->SetWorldRotation(
		FMath::RInterpTo(FollowingWidgetComponent->GetComponentRotation(), Facing, DeltaTime, InterpolationSpeed));
}
