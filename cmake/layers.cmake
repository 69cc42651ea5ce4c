# The layers in the order they stand on each other, lowest first, and which layers each one may
# include. A layer's ui folder holds its windows; it may use its own layer, the ones below and src/ui.
set(etk_layers data rfid labels engine erp spine stats ui labels/ui spine/ui stats/ui board app)

set(etk_uses_data "")
set(etk_uses_rfid data)
set(etk_uses_labels data)
set(etk_uses_engine data rfid labels)
set(etk_uses_erp data)
set(etk_uses_spine data labels erp)
set(etk_uses_stats data)
set(etk_uses_ui data)
set(etk_uses_labels/ui data labels ui)
set(etk_uses_spine/ui data labels erp spine ui)
set(etk_uses_stats/ui data stats ui)
# The floor board is a program of its own beside the station: it reads, counts and asks the print system.
set(etk_uses_board data labels stats)
set(etk_uses_app data rfid labels engine erp spine stats ui labels/ui spine/ui stats/ui)
