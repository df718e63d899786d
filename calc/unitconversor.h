// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tablas de conversión de unidades y conversiones.
