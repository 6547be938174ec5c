#pragma once

// What the shotgun reload notifies share: the shotgun held by the player character that plays the
// animation, and the section jump made on the body's and on the shotgun's own reload montage at
// once, so the two stay in step.

#include "CoreMinimal.h"
#include "UObject/NameTypes.h"

class AFPPCharacter;
class AShotgunWeapon;
class USkeletalMeshComponent;

namespace ShotgunReloadSections
{
extern const FName Loop;
extern const FName End;

// The mesh's owner when it is the player character holding a shotgun; null otherwise.
AFPPCharacter* FindPlayerHoldingShotgun(const USkeletalMeshComponent* MeshComp, AShotgunWeapon*& OutShotgun);

// The active montage of the player's main mesh and that of the shotgun's mesh jump to Section.
void JumpBothMeshes(const AFPPCharacter& Player, const AShotgunWeapon& Shotgun, FName Section);
}
