/*
 * Creates the ten boolean story flags of L17_Prison and registers them, in two phases. The
 * constructor makes the UArticyBool objects, which needs no store; Init then hands each of them to
 * RegisterVariable with its full name, the store and a starting value of false. Init relies on the
 * constructor having filled the pointers.
 */
#include "Story/Variables/CorvaneL17_PrisonVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"

// Default subobjects can be created only while the owning UObject is being constructed, so this
// work can't move into Init. Each subobject name has to be unique within this set.
UCorvaneL17_PrisonVariables::UCorvaneL17_PrisonVariables()
{
	SQRadiostationFinished = CreateDefaultSubobject<UArticyBool>(TEXT("SQRadiostationFinished"));
	MQEndofSectorA = CreateDefaultSubobject<UArticyBool>(TEXT("MQEndofSectorA"));
	SQCorruptionSaved = CreateDefaultSubobject<UArticyBool>(TEXT("SQCorruptionSaved"));
	SQDrugDealerSaved = CreateDefaultSubobject<UArticyBool>(TEXT("SQDrugDealerSaved"));
	SQDeadlyWoundedConvict = CreateDefaultSubobject<UArticyBool>(TEXT("SQDeadlyWoundedConvict"));
	SectorGuardTalked = CreateDefaultSubobject<UArticyBool>(TEXT("SectorGuardTalked"));
	SQElectricChairArcade = CreateDefaultSubobject<UArticyBool>(TEXT("SQElectricChairArcade"));
	SQElectricChairRegular = CreateDefaultSubobject<UArticyBool>(TEXT("SQElectricChairRegular"));
	SQtamsinEscaped = CreateDefaultSubobject<UArticyBool>(TEXT("SQtamsinEscaped"));
	SQprisonerGuardEscaped = CreateDefaultSubobject<UArticyBool>(TEXT("SQprisonerGuardEscaped"));
}

// The full names are literals, not built from the properties. Renaming SQtamsinEscaped, for
// example, means changing the property, its subobject name and the text L17_Prison.SQtamsinEscaped
// together.
void UCorvaneL17_PrisonVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(SQRadiostationFinished.Get(), FName(TEXT("L17_Prison.SQRadiostationFinished")), Store, false);
	RegisterVariable(MQEndofSectorA.Get(), FName(TEXT("L17_Prison.MQEndofSectorA")), Store, false);
	RegisterVariable(SQCorruptionSaved.Get(), FName(TEXT("L17_Prison.SQCorruptionSaved")), Store, false);
	RegisterVariable(SQDrugDealerSaved.Get(), FName(TEXT("L17_Prison.SQDrugDealerSaved")), Store, false);
	RegisterVariable(SQDeadlyWoundedConvict.Get(), FName(TEXT("L17_Prison.SQDeadlyWoundedConvict")), Store, false);
	RegisterVariable(SectorGuardTalked.Get(), FName(TEXT("L17_Prison.SectorGuardTalked")), Store, false);
	RegisterVariable(SQElectricChairArcade.Get(), FName(TEXT("L17_Prison.SQElectricChairArcade")), Store, false);
	RegisterVariable(SQElectricChairRegular.Get(), FName(TEXT("L17_Prison.SQElectricChairRegular")), Store, false);
	RegisterVariable(SQtamsinEscaped.Get(), FName(TEXT("L17_Prison.SQtamsinEscaped")), Store, false);
	RegisterVariable(SQprisonerGuardEscaped.Get(), FName(TEXT("L17_Prison.SQprisonerGuardEscaped")), Store, false);
}
