/*
 * Opens a single world-space widget in front of the camera and closes it on request or once the
 * camera is too far away. ShowVRWidget creates a fresh component each time, and both ways of
 * closing end in CloseWidget, which destroys it. VRWidgetComponent doubles as the open flag: it is
 * null whenever nothing is shown. Moving or rotating the widget by hand suspends the closing by
 * distance until that widget is closed.
 */
#include "Player/VR/VRInteractionWidgetComponent.h"

#include "Blueprint/UserWidget.h"
#include "Camera/PlayerCameraManager.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstance.h"

namespace VRInteractionWidgetPrivate
{
// The widget sits a little below eye height, where a menu held in front of the chest would be.
constexpr double BelowCamera = 20.0;
} // namespace VRInteractionWidgetPrivate

UVRInteractionWidgetComponent::UVRInteractionWidgetComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bTickEvenWhenPaused = true;
}

void UVRInteractionWidgetComponent::BeginPlay()
{
	Super::BeginPlay();
	SetComponentTickEnabled(false);
}

void UVRInteractionWidgetComponent::ShowVRWidget(UUserWidget* Widget, FVector2D WidgetDrawSize, FVector WidgetScale, bool bEnableCollision)
{
	AActor* Owner = GetOwner();
	// While a widget is open, a second call is ignored and its widget is not shown; the first must
	// be closed before another can open.
	if (VRWidgetComponent || !GetWorld() || !Owner)
	{
		return;
	}

	// Remembers the configured value, because moving or rotating the widget clears the flag and
	// CloseWidget has to put it back.
	bCloseAfterReachDistanceAtShow = bCloseAfterReachDistance;
	VRWidgetComponent = NewObject<UWidgetComponent>(Owner, TEXT("VRWidgetComponent"));
	VRWidgetComponent->RegisterComponent();
	VRWidgetComponent->SetWidget(Widget);
	VRWidgetComponent->SetDrawSize(WidgetDrawSize);
	VRWidgetComponent->SetWorldScale3D(WidgetScale);
	VRWidgetComponent->PrimaryComponentTick.bTickEvenWhenPaused = true;

	if (bEnableCollision)
	{
		// Only the hands' widget-interaction beam hits it.
		VRWidgetComponent->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		VRWidgetComponent->SetCollisionResponseToAllChannels(ECR_Ignore);
		VRWidgetComponent->SetCollisionResponseToChannel(ECC_GameTraceChannel18, ECR_Block);
	}
	else
	{
		VRWidgetComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}

	if (const APlayerCameraManager* Camera = UGameplayStatics::GetPlayerCameraManager(this, 0))
	{
		const FVector CameraLocation = Camera->GetCameraLocation();
		// Only the yaw is used, so looking up or down does not change the widget's height or
		// distance. With the camera at (0, 0, 170), yaw 0 and a distance of 100, the widget lands
		// at (100, 0, 150).
		const FVector Flat = FRotator(0.0, Camera->GetCameraRotation().Yaw, 0.0).Vector();
		const FVector At = CameraLocation + Flat * DistanceFromCamera - FVector(0.0, 0.0, VRInteractionWidgetPrivate::BelowCamera);
		VRWidgetComponent->SetWorldLocation(At);
		FRotator Rotation = VRWidgetComponent->GetComponentRotation();
		// Turns the widget back towards the camera, to yaw 180 in that example. Pitch stays as it
		// was, so the lower position does not tilt it.
		Rotation.Yaw = (CameraLocation - At).Rotation().Yaw;
		VRWidgetComponent->SetWorldRotation(Rotation);
	}

	SetComponentTickEnabled(true);
	OnVRInteractionWidgetShow.Broadcast();

	// Loading blocks until the material is in memory. Without a configured material the component
	// keeps its default one.
	if (UMaterialInstance* Material = WidgetMaterialInstance.LoadSynchronous())
	{
		VRWidgetComponent->SetMaterial(0, Material);
		bWidgetMaterialApplied = true;
	}
}

void UVRInteractionWidgetComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!VRWidgetComponent || !bCloseAfterReachDistance)
	{
		return;
	}
	const APlayerCameraManager* Camera = UGameplayStatics::GetPlayerCameraManager(this, 0);
	// The distance is measured in all three axes, so height differences count as well. CloseWidget
	// clears the pointer, so nothing may use it afterwards.
	if (Camera && FVector::Dist(Camera->GetCameraLocation(), VRWidgetComponent->GetComponentLocation()) > DistanceToClose)
	{
		CloseWidget(true);
		SetComponentTickEnabled(false);
	}
}

void UVRInteractionWidgetComponent::HideVRWidget(bool bRemoveUserWidget)
{
	if (VRWidgetComponent)
	{
		CloseWidget(bRemoveUserWidget);
	}
}

// Needs an open widget; both callers check the pointer first. The user widget is fetched before
// SetWidget(nullptr), which drops the component's reference to it.
void UVRInteractionWidgetComponent::CloseWidget(bool bRemoveUserWidget)
{
	if (UUserWidget* UserWidget = VRWidgetComponent->GetUserWidgetObject(); bRemoveUserWidget && UserWidget)
	{
		UserWidget->RemoveFromParent();
	}
	VRWidgetComponent->SetWidget(nullptr);
	VRWidgetComponent->DestroyComponent();
	// The destroyed component lingers until collected; it gives up its name so that the next
	// widget opened can take it.
	VRWidgetComponent->Rename(*MakeUniqueObjectName(VRWidgetComponent->GetOuter(), UWidgetComponent::StaticClass(),
		TEXT("VRWidgetComponent_Closed")).ToString());
	VRWidgetComponent = nullptr;
	// A widget moved by hand stayed open; the next one closes as configured again.
	bCloseAfterReachDistance = bCloseAfterReachDistanceAtShow;
	// Sent last, so listeners find the pointer cleared and the distance setting restored.
	OnVRInteractionWidgetHide.Broadcast();
}

// Does nothing unless a user widget is open. Otherwise a position beyond DistanceToClose would get
// the widget closed on the next tick, hence the cleared flag.
void UVRInteractionWidgetComponent::ChangeWidgetLocation(const FVector& NewLocation)
{
	if (VRWidgetComponent && VRWidgetComponent->GetUserWidgetObject())
	{
		bCloseAfterReachDistance = false;
		VRWidgetComponent->SetWorldLocation(NewLocation);
	}
}

void UVRInteractionWidgetComponent::ChangeWidgetRotation(const FRotator& NewRotation)
{
	if (VRWidgetComponent && VRWidgetComponent->GetUserWidgetObject())
	{
		bCloseAfterReachDistance = false;
		VRWidgetComponent->SetWorldRotation(NewRotation);
	}
}

// Applies to the open widget only; the next one shown is a new component and starts with default
// geometry. The arc angle matters only in cylinder mode.
void UVRInteractionWidgetComponent::SetWidgetGeometry(EWidgetGeometryMode WidgetGeometryMode, float ArcAngle)
{
	if (VRWidgetComponent)
	{
		VRWidgetComponent->SetGeometryMode(WidgetGeometryMode);
		VRWidgetComponent->SetCylinderArcAngle(ArcAngle);
	}
}
