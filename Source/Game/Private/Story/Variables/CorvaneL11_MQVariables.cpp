/*
 * Holds the setup of the namespace L11_MQ: the constructor creates integer and boolean objects,
 * and Init registers them at 0 or false.
 */
#include "Story/Variables/CorvaneL11_MQVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL11_MQVariables::UCorvaneL11_MQVariables()
{
	TattoArtistInt = CreateDefaultSubobject<UArticyInt>(TEXT("TattoArtistInt"));
	CadellFavor = CreateDefaultSubobject<UArticyInt>(TEXT("CadellFavor"));
	HoboFavor = CreateDefaultSubobject<UArticyInt>(TEXT("HoboFavor"));
	VHSVendorDecision = CreateDefaultSubobject<UArticyInt>(TEXT("VHSVendorDecision"));
	GreyholtWystan = CreateDefaultSubobject<UArticyBool>(TEXT("GreyholtWystan"));
	GreyholtPrecinct = CreateDefaultSubobject<UArticyBool>(TEXT("GreyholtPrecinct"));
}

void UCorvaneL11_MQVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(TattoArtistInt.Get(), FName(TEXT("L11_MQ.TattoArtistInt")), Store, 0);
	RegisterVariable(CadellFavor.Get(), FName(TEXT("L11_MQ.CadellFavor")), Store, 0);
	RegisterVariable(HoboFavor.Get(), FName(TEXT("L11_MQ.HoboFavor")), Store, 0);
	// The full name L11_MQ.VHSVendorDecision is distinct from L11_OpenCity.VHSVendorDecision1,
	// which another set registers, so writing one leaves the other as it was.
	RegisterVariable(VHSVendorDecision.Get(), FName(TEXT("L11_MQ.VHSVendorDecision")), Store, 0);
	RegisterVariable(GreyholtWystan.Get(), FName(TEXT("L11_MQ.GreyholtWystan")), Store, false);
	RegisterVariable(GreyholtPrecinct.Get(), FName(TEXT("L11_MQ.GreyholtPrecinct")), Store, false);
}
