#include "AI/AIGrenadeThrowControlComponent.h"

#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

UAIGrenadeThrowControlComponent::UAIGrenadeThrowControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UAIGrenadeThrowControlComponent::ThrowGrenade()
{
	const AController* Controller = Cast<AController>(GetOwner());
	UWeaponComponent* Weapons = GetComponentByNameOrClass<UWeaponComponent>(Controller ? Controller->GetPawn() : nullptr);
	if (!Weapons || !Weapons->GrenadeThrowAnim || !Weapons->bCanThrowGrenades)
	{
		return;
	}
	Weapons->ThrowAGrenade();
	OnAIGrenadeThrown.Broadcast(this);
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	const float Min = AIGrenadeThrowConfig.MinTimeToConsiderThrowingGrenade;
	const float Max = AIGrenadeThrowConfig.MaxTimeToConsiderThrowingGrenade;
	const float Delay = Min + (Max - Min) * FMath::FRand();
	if (Delay > 0.f)
	{
		World->GetTimerManager().SetTimer(LocalCooldownTimer, this, &UAIGrenadeThrowControlComponent::GrenadeCooldownFinished, Delay, false);
	}
}

bool UAIGrenadeThrowControlComponent::IsLocalCooldownActive() const
{
	return LocalCooldownTimer.IsValid();
}

void UAIGrenadeThrowControlComponent::GrenadeCooldownFinished()
{
	LocalCooldownTimer.Invalidate();
}
