/*
 * Creates the variables of the Legacy namespace, three booleans and one integer, and registers
 * them with the store that Init receives.
 */
#include "Story/Variables/CorvaneLegacyVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneLegacyVariables::UCorvaneLegacyVariables()
{
	Armory_Explosion = CreateDefaultSubobject<UArticyBool>(TEXT("Armory_Explosion"));
	Ruthven_Is_Loud = CreateDefaultSubobject<UArticyInt>(TEXT("Ruthven_Is_Loud"));
	Gideon_Talked = CreateDefaultSubobject<UArticyBool>(TEXT("Gideon_Talked"));
	NotePickedUp = CreateDefaultSubobject<UArticyBool>(TEXT("NotePickedUp"));
}

void UCorvaneLegacyVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Armory_Explosion.Get(), FName(TEXT("Legacy.Armory_Explosion")), Store, false);
	// Ruthven_Is_Loud is a UArticyInt although its name reads like a flag, so its starting value
	// is 0, not false. Keep the property type, the created class and this value in step.
	RegisterVariable(Ruthven_Is_Loud.Get(), FName(TEXT("Legacy.Ruthven_Is_Loud")), Store, 0);
	RegisterVariable(Gideon_Talked.Get(), FName(TEXT("Legacy.Gideon_Talked")), Store, false);
	RegisterVariable(NotePickedUp.Get(), FName(TEXT("Legacy.NotePickedUp")), Store, false);
}
