/*
 * Reports the volume's box, with its place, scaled size and rotation, as one modifier carrying
 * AreaClass. Navigation is notified once components are initialized and again whenever
 * SetAreaClass really changes the class.
 */
#include "NavModifierVolume.h"

#include "AI/Navigation/NavigationSystemBase.h"
#include "Components/BoxComponent.h"
#include "NavAreas/NavArea_Null.h"

ANavModifierVolume::ANavModifierVolume()
{
	AreaClass = UNavArea_Null::StaticClass();
}

void ANavModifierVolume::SetAreaClass(TSubclassOf<UNavArea> NewAreaClass)
{
	if (NewAreaClass != AreaClass)
	{
		AreaClass = NewAreaClass;
		FNavigationSystem::UpdateActorData(*this);
	}
}

void ANavModifierVolume::GetNavigationModifiers(TArray<FAreaNavModifier>& OutModifiers) const
{
	const UBoxComponent* Box = GetBrushComponent();
	// A missing or unregistered box adds no modifier.
	if (!Box || !Box->IsRegistered())
	{
		return;
	}
	OutModifiers.Add(FAreaNavModifier(Box->GetComponentLocation(), Box->GetScaledBoxExtent(), Box->GetComponentQuat(), AreaClass));
}

void ANavModifierVolume::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	FNavigationSystem::UpdateActorData(*this);
}
