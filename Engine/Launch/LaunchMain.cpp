// The headless game program.
#include "CoreMinimal.h"

#include <cstdio>

int main(int, char**)
{
	std::printf("CorvaneSablewick: core runtime up\n");
	return 0;
}
