#include "Player/FPPLookAtComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

UFPPLookAtComponent::UFPPLookAtComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFPPLookAtComponent::LookAtTarget(AActor* InTarget, float InRotationSpeed, float InLookingTime, float InZoom, bool bInKeepLookAt)
{
	Start(InTarget, NAME_None, InRotationSpeed, InLookingTime, InZoom, bInKeepLookAt);
}

void UFPPLookAtComponent::LookAtSocket(AActor* InTarget, FName InSocketName, float InRotationSpeed, float InLookingTime, float InZoom, bool bInKeepLookAt)
{
	Start(InTarget, InSocketName, InRotationSpeed, InLookingTime, InZoom, bInKeepLookAt);
}

void UFPPLookAtComponent::Start(AActor* InTarget, FName InSocketName, float InRotationSpeed, float InLookingTime, float InZoom, bool bInKeepLookAt)
{
	Target = InTarget;
	SocketName = InSocketName;
	RotationSpeed = InRotationSpeed;
	LookingTime = InLookingTime;
	Zoom = InZoom;
	bKeepLookAt = bInKeepLookAt;
	bActive = InTarget != nullptr;
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	World->GetTimerManager().ClearTimer(LookingTimer);
	if (bActive && LookingTime > 0.0f)
	{
		World->GetTimerManager().SetTimer(LookingTimer, this, &UFPPLookAtComponent::OnLookingTimeOver, LookingTime, false);
	}
}

void UFPPLookAtComponent::OnLookingTimeOver()
{
	bActive = false;
}

void UFPPLookAtComponent::StopLookAt()
{
	bActive = false;
	Target.Reset();
	SocketName = NAME_None;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(LookingTimer);
	}
}
