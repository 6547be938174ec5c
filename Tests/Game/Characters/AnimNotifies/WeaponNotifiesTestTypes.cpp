/*
 * Records each reload end before passing it on to the real shotgun, and builds an enemy whose two
 * weapon components bear the names the forced-shooting test uses.
 */
#include "WeaponNotifiesTestTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/WeaponComponent.h"

void AReloadKeepingShotgun::ReloadFinished(UAnimMontage* animMontage, bool bInterrupted)
{
	ReloadEnds.Add({animMontage, bInterrupted});
	Super::ReloadFinished(animMontage, bInterrupted);
}

ATwoGunEnemy::ATwoGunEnemy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	LeftGun = CreateDefaultSubobject<UWeaponComponent>(TEXT("LeftGun"));
	RightGun = CreateDefaultSubobject<UWeaponComponent>(TEXT("RightGun"));
	AIControllerClass = ABaseAIController::StaticClass();
}
