/*
 * Requests the whole burst once, at the start of the window, for each weapon component found by
 * name. The window length goes along as the duration, which is why there is no NotifyEnd here.
 */
#include "Characters/AnimNotifies/ForcedShootingAnimNotifyState.h"

#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

void UForcedShootingAnimNotifyState::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration,
	const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyBegin(MeshComp, Animation, TotalDuration, EventReference);
	APawn* Pawn = MeshComp ? Cast<APawn>(MeshComp->GetOwner()) : nullptr;
	if (!Pawn)
	{
		return;
	}
	for (const FName& Name : WeaponComponentNames)
	{
		if (UWeaponComponent* WeaponComponent = GetComponentByNameOrClass<UWeaponComponent>(Pawn, Name))
		{
			// The zero rotator adds no offset to the aim. An empty name list never gets here, so
			// nothing fires.
			UGameplayScriptingFunctionLibrary::SetForcedShootingWithGunOffset(Pawn, FRotator::ZeroRotator, TotalDuration, WeaponComponent, false, ShootingType);
		}
	}
}
